// What the style views' window tests look at.
#pragma once

#include "platform_qt/ViewTestSupport.h"
#include "views/windows/StyleView.h"

#include <QImage>

// The preview as it paints now (grabbing it paints it, and a paint shows
// the style picture too).
inline QImage PreviewImage(View view) { return FieldWidget(view, PreviewControl)->grab().toImage(); }
