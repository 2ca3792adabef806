// The fronts of the blouse view's garments: the semi-fitted blouse, the loose
// blouse with tucks, the loose and the princess dress shirts, the fitted
// pullover and the tunics. Each is the front block widened with ease, its
// side matched to the garment's back, drawn y upward with center front at
// x = 0 and the side at negative x, with its seam allowances, facings and
// marks. Each returns 1 when the piece was drawn to the end, 0 when a check
// or a curve stopped it (the message is in the status line or a box).
#pragma once

// Semi-fitted blouse: 650 waist dart, 653 waist tucks, 654 princess line.
// The neckline comes from StyleOptionIndex: up to 5 jewel, 6 to 10 V, then
// sweetheart.
int DraftSemiFittedFront(int code, int scale);
// Semi-fitted blouse with half the waist dart moved to the shoulder, 652.
int DraftSemiFittedShoulderDartFront(int code, int scale);
// Semi-fitted blouse with half the waist dart moved under the arm, 651.
int DraftSemiFittedUnderarmDartFront(int code, int scale);

// Loose blouse with tucks: 723 one shoulder tuck, 724 one neck tuck, 725 two
// shoulder tucks, 726 two neck tucks. StyleOptionIndex 9 or 10 is the V
// neckline (shoulder tucks only), any other the jewel neckline.
int DraftLooseBlouseFront(int code, int scale);
// Loose dress shirt: 716 one waist tuck, 717 two. StyleOptionIndex above 6
// is the V neck; CurrentStyleIndex 20 the sleeveless style.
int DraftLooseShirtFront(int code, int scale);
// Fitted pullover, 713: StyleOptionIndex above 2 adds the neck placket, an
// even one up to 8 the chest pocket; CurrentStyleIndex 23 is sleeveless.
int DraftFittedPulloverFront(int code, int scale);
// Tunics: 720 loose, 721 semi-fitted. The option is the blouse view's
// StyleOptionIndex (neckline and pocket); CurrentStyleIndex 9 or 12 is
// sleeveless.
int DraftTunicFront(int code, int option, int scale);
// Fitted princess dress shirt in two panels: 17 armhole princess, 12
// shoulder princess. StyleOptionIndex above 6 is the V neck;
// CurrentStyleIndex 16 the sleeveless style.
int DraftPrincessShirtFront(int code, int scale);
