// The operator layer of the SYST page: its title and the framed labels of the fourteen bezel
// buttons, the left column's aligned left, the right column's aligned right.
#include "rendering/frame/page.h"

namespace {

constexpr int kCanvas = 512;
constexpr const wchar_t* kTitle = L"SYSTEM LAYER OPERATOR";
constexpr Box kTitleBox{175, 60, 164, 40};

constexpr TextFormat kLeft = &DisplayCanvas::formatNear;
constexpr TextFormat kRight = &DisplayCanvas::formatFar;

// Left-column bezel buttons 1 to 7, then right-column buttons 1 to 7, top down.
constexpr FramedButton kButtons[] = {
    {L"CDU\nB/U", 15, 65, 63, 102, {20, 65, 42, 38}, kLeft},
    {L"CARGO\nHOOKS", 15, 90, 118, 157, {20, 120, 70, 38}, kLeft},
    {L"EAPS/\nEXDEF\nCTRL", 15, 85, 163, 218, {20, 165, 70, 52}, kLeft},
    {L"DCL\nCTRL", 15, 70, 228, 267, {20, 230, 60, 38}, kLeft},
    {L"MSN\nDATA\nLOAD", 15, 75, 275, 330, {20, 277, 60, 52}, kLeft},
    {L"PWR\nASSR\nTEST", 15, 75, 333, 385, {20, 333, 60, 52}, kLeft},
    {L"RTB\nDATA\nCOLL", 15, 75, 388, 445, {20, 390, 60, 52}, kLeft},
    {L"AVNCS\nPWR\nSEL", 425, 500, 48, 105, {425, 50, 70, 52}, kRight},
    {L"PRES\nSYST\nSTAT", 435, 500, 108, 162, {425, 109, 70, 52}, kRight},
    {L"WYPT\nFPLN\nERASE", 425, 500, 165, 220, {425, 165, 70, 52}, kRight},
    {L"BFWS", 435, 500, 230, 268, {435, 242, 60, 16}, kRight},
    {L"PRE\nFLT\nTEST", 440, 500, 276, 330, {445, 278, 48, 52}, kRight},
    {L"SYST\nLOG\nOFF", 440, 500, 334, 388, {445, 335, 50, 52}, kRight},
    {L"MAINT\nLAYER", 425, 500, 398, 437, {425, 400, 70, 38}, kRight},
};

}  // namespace

void DrawOperatorLayer(DisplayCanvas& display) {
    ClearCanvas(display, kCanvas, kCanvas);
    DrawLabel(display, kTitle, display.fontArial18.get(), kTitleBox, display.formatCenter.get(),
              display.greenBrush.get());
    for (const FramedButton& button : kButtons) DrawFramedButton(display, button);
}
