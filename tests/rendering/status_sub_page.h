// Drawing one status sub-page alone, in either layout, on a display of that layout's kind, and
// what its calls look like.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace testing_support {

using SubPageRoutine = void (*)(DisplayCanvas& display, StatusLayout layout);

inline const char* LayoutName(StatusLayout layout) {
    return layout == StatusLayout::Pfd ? "Pfd" : "Cdu";
}

template <typename Display>
RecordedCalls DrawSubPageOn(const SurfaceSize& size, StatusLayout layout, SubPageRoutine routine,
                            const std::function<void()>& setUp) {
    PageFixture<Display> fx(size);
    setUp();
    const RecordedCalls calls = fx.Draw([&](DisplayCanvas& d) { routine(d, layout); });
    EXPECT_TRUE(fx.LeftClean());
    return calls;
}

// The sub-page drawn on a multi-function display (Pfd layout) or the unit (Cdu layout), over
// the values `setUp` puts into a fresh cache. Checks that it leaves the display clean.
inline RecordedCalls DrawSubPage(StatusLayout layout, SubPageRoutine routine,
                                 const std::function<void()>& setUp) {
    return layout == StatusLayout::Pfd
               ? DrawSubPageOn<Pfd>(kPfdSurface, layout, routine, setUp)
               : DrawSubPageOn<Tev_Cdu>(kCduSurface, layout, routine, setUp);
}

// The bad-values check of a sub-page, on a multi-function display and on the unit showing it
// over the values `setValues` puts into the cache.
inline void ExpectSubPageBadValuesLeaveNoTrace(StatusMode subPage, void (*setValues)(),
                                               const std::vector<CacheFieldRef>& fields) {
    {
        SCOPED_TRACE("Pfd");
        ExpectBadValuesLeaveNoTrace<Pfd>(
            kPfdSurface,
            [&](PageFixture<Pfd>& fx) {
                fx.PowerUp();
                fx.display.screenMode = PFD_PAGE_STAT;
                fx.display.statusMode = subPage;
                setValues();
            },
            fields);
    }
    SCOPED_TRACE("Cdu");
    ExpectBadValuesLeaveNoTrace<Tev_Cdu>(
        kCduSurface,
        [&](PageFixture<Tev_Cdu>& fx) {
            fx.PowerUp();
            simValueCache.tevCduScreenMode.Set(CDU_PAGE_STAT);
            simValueCache.cduStatusMode.Set(subPage);
            setValues();
        },
        fields);
}

// A text in Arial of `size` pixels, left-aligned in its box, in `argb`.
inline zel::gdiplus::Expect Text(const std::wstring& text, float x, float y, float w, float h,
                                 float size = 16, std::uint32_t argb = kArgbGreen) {
    return zel::gdiplus::Expect::String(text)
        .Box(x, y, w, h)
        .Argb(argb)
        .Family(L"Arial")
        .Size(size)
        .Alignment(Gdiplus::StringAlignmentNear);
}

// The calls from `from` on, `count` of them (fewer when the record ends first).
inline RecordedCalls Slice(const RecordedCalls& calls, std::size_t from, std::size_t count) {
    if (from >= calls.size()) return {};
    const std::size_t end = std::min(calls.size(), from + count);
    return RecordedCalls(calls.begin() + static_cast<std::ptrdiff_t>(from),
                         calls.begin() + static_cast<std::ptrdiff_t>(end));
}

// The arguments of every path drawn or filled, in order: its points, arcs as Bezier points.
inline std::vector<std::vector<float>> PathArgs(const RecordedCalls& calls) {
    std::vector<std::vector<float>> paths;
    for (const auto& call : calls) {
        if (call.op == "DrawPath" || call.op == "FillPath") paths.push_back(call.args);
    }
    return paths;
}

// The arguments the record keeps of a path that `build` makes, for comparing with PathArgs.
inline std::vector<float> PathArgsOf(const std::function<void(Gdiplus::GraphicsPath&)>& build) {
    RecordingSurface surface(8, 8);
    Gdiplus::Graphics graphics(surface.dc());
    Gdiplus::GraphicsPath path;
    build(path);
    const Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 1);
    graphics.DrawPath(&pen, &path);
    return surface.Take().at(0).args;
}

// A path of straight lines through `points`.
inline std::vector<float> JoinedPointArgs(std::initializer_list<Gdiplus::PointF> points) {
    return PathArgsOf([&](Gdiplus::GraphicsPath& path) {
        for (auto p = points.begin(); p + 1 != points.end(); ++p) path.AddLine(p[0], p[1]);
    });
}

// A rounded box with its edge line on the right, from (right, from) down to (right, to), and
// corners d across.
inline std::vector<float> RoundedBoxArgs(int left, int top, int right, int bottom, int d, int from,
                                         int to) {
    return PathArgsOf([=](Gdiplus::GraphicsPath& p) {
        p.AddLine(right, from, right, to);
        p.AddArc(right - d, bottom - d, d, d, 0, 90);
        p.AddArc(left, bottom - d, d, d, 90, 90);
        p.AddArc(left, top, d, d, 180, 90);
        p.AddArc(right - d, top, d, d, 270, 90);
    });
}

// The recorded texts, in order.
inline std::vector<std::wstring> Texts(const RecordedCalls& calls) {
    std::vector<std::wstring> texts;
    for (const auto& call : calls) {
        if (call.op == "DrawString") texts.push_back(call.text);
    }
    return texts;
}

}  // namespace testing_support
