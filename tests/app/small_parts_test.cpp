// The window's small pure parts: the frame clock, the address check and the picture sizing.
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "app/openable_address.h"
#include "app/svg_document.h"

namespace {

TEST(FrameClockTest, MeasuresFramesAndCountsAStallAsOneLongFrame) {
    app::FrameClock clock;
    struct Step {
        double now, expected;
    };
    // One clock takes the steps in order, so each expected value is the gap to the reading before
    // it: 10.05 - 10.016 = 0.034. The first reading has nothing to be measured from and gives 0.
    // The jump to 14.0 is 3.95 s and is cut to kLongestFrame. The reading 13.5 lies behind 14.0
    // and gives 0 instead of a negative time, yet becomes the new base: 13.52 then gives 0.02.
    for (const Step s : {Step{10.0, 0.0}, Step{10.016, 0.016}, Step{10.05, 0.034}, Step{14.0, app::FrameClock::kLongestFrame},
                         Step{13.5, 0.0}, Step{13.52, 0.02}}) {
        EXPECT_NEAR(clock.Tick(s.now), s.expected, 1e-9) << "at " << s.now;
    }
}

TEST(OpenableAddressTest, OnlyWebStoreAndMailAddressesAreHandedOver) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case c : {Case{"https://example.com/app?id=1", true}, Case{"http://example.com", true},
                         Case{"market://details?id=com.example", true}, Case{"mailto:help@example.com", true},
                         Case{"--help", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                         Case{"https://example.com/a b", false}, Case{"https://example.com/\n--x", false},
                         Case{"", false}, Case{"mailto:help@example.com?subject=Hi&body=x", true},
                         Case{"mailto:a@example.com?attach=/home/me/.ssh/id_rsa", false},
                         Case{"mailto:a@example.com?subject=x&ATTACHMENT=file:///etc/passwd", false},
                         Case{"mailto:a@example.com?%61ttach=/etc/passwd", false},
                         Case{"mailto:a@example.com?subject=x;attach=/etc/passwd", false},
                         Case{"mailto:a@example.com?subject=x&%20attach=/etc/passwd", false},
                         Case{"mailto:a@example.com?subject=x%26attach=/etc/passwd", false},
                         Case{"mailto:a@example.com?%2561ttach=/etc/passwd", false},
                         Case{"mailto:a@example.com?subject=%41ttention%20please", true},
                         Case{"https://example.com/\xc2\x85next", false}, Case{"https://example.com/\xe2\x80\xa8", false},
                         Case{"https://example.com/\xe2\x80\xaegpj.exe", false}, Case{"http://", false},
                         Case{"https:///path", false}, Case{"mailto:", false}, Case{"mailto:?subject=x", false},
                         Case{"market://", false}}) {
        EXPECT_EQ(app::IsOpenableAddress(c.url), c.ok) << c.url;
    }
}

TEST(SvgDocumentTest, SizedTextSetsTheRootSizeAndKeepsTheDrawingsCoordinates) {
    app::SvgDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" )"
                          R"(viewBox="0 0 200 400" preserveAspectRatio="none"><rect stroke-width="3" width="5" height="6"/></svg>)"));
    // The viewBox wins over the width and height: 200 by 400, not 10 by 20.
    EXPECT_EQ(doc.naturalSize(), glm::vec2(200, 400));
    const std::string sized = doc.SizedText(64, 48);
    EXPECT_NE(sized.find(R"(<svg width="64" height="48" viewBox="0 0 200 400" xmlns=)"), std::string::npos) << sized;
    // The old width has to go, since an XML element may not carry one attribute twice. The rect's
    // width is 5, so this search can match the root alone.
    EXPECT_EQ(sized.find(R"(width="10")"), std::string::npos);
    EXPECT_TRUE(doc.stretches());
    // Attributes of the drawing itself are left alone.
    EXPECT_NE(sized.find(R"(<rect stroke-width="3" width="5" height="6"/>)"), std::string::npos);
}

TEST(SvgDocumentTest, ASizeWithoutViewBoxBecomesTheViewBox) {
    app::SvgDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<svg width='30' height='40'><circle r="4"/></svg>)"));
    EXPECT_EQ(doc.naturalSize(), glm::vec2(30, 40));
    // The added viewBox holds the 30 by 40 units the circle is drawn in, not the 3 by 4 asked for,
    // so the drawing shrinks instead of being cropped.
    EXPECT_NE(doc.SizedText(3, 4).find(R"(viewBox="0 0 30 40")"), std::string::npos);
}

TEST(SvgDocumentTest, ABandOfAStretchingDrawingShowsItsRowsAlone) {
    app::SvgDocument doc;
    // The viewBox starts at y 20, and the band's top counts from there: 20 + 200 * 240 / 960 = 70,
    // with a height of 200 * 240 / 960 = 50.
    ASSERT_TRUE(doc.Parse(R"(<svg viewBox="10 20 100 200" preserveAspectRatio="none"><rect/></svg>)"));
    // Rows 240 to 480 of the drawing at 50 x 960: a quarter of its height, from a quarter down.
    EXPECT_NE(doc.BandText(50, 960, 240, 240).find(R"(<svg width="50" height="240" viewBox="10 70 100 50")"),
              std::string::npos)
        << doc.BandText(50, 960, 240, 240);
}

TEST(SvgDocumentTest, AViewBoxApartByCommasAndAFractionOfItKeepTheirDigits) {
    app::SvgDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<svg viewBox=" 0,0, 100 ,100 " preserveAspectRatio="none"><rect/></svg>)"));
    // Nine significant digits are enough to read the same float back; fewer would shift the band's
    // edges.
    EXPECT_EQ(doc.naturalSize(), glm::vec2(100, 100));
    // A third of the drawing's height, as nine significant digits of a float.
    EXPECT_NE(doc.BandText(7, 3, 1, 1).find(R"(<svg width="7" height="1" viewBox="0 33.3333321 100 33.3333321")"),
              std::string::npos)
        << doc.BandText(7, 3, 1, 1);
}

TEST(SvgDocumentTest, TextWithoutARootOrASizeIsRefused) {
    app::SvgDocument doc;
    EXPECT_FALSE(doc.Parse("not a picture"));
    // The size is complete here, so only the tag's name can be the reason: it begins with svg but
    // is another element.
    EXPECT_FALSE(doc.Parse("<svgx width='3' height='3'></svgx>"));
    EXPECT_FALSE(doc.Parse("<svg><rect/></svg>"));
}

}  // namespace
