// A device context that keeps every call as a line of text, so tests can
// compare what was drawn without a display.
#pragma once

#include "platform/DeviceContext.h"

#include <string>
#include <vector>

class RecordingDC : public DeviceContext {
public:
    std::vector<std::string> calls;

    void SelectPen(const Pen& pen) override;
    void SelectFont(const Font& font) override;
    void SelectSystemFont() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillRect(int left, int top, int right, int bottom, Rgb colour) override;
    void SetClipRect(int left, int top, int right, int bottom) override;
    void ClearClip() override;
};
