/*
 * Checks the tween curves as functions from progress (0 to 1) to a value, and the text names of
 * curves and loop kinds. Each row of one table feeds the parameterised tests, so a curve added
 * there is tested for its ends, its overshoot and its name without further code. Names are looked
 * up without regard to letter case but given back in one fixed spelling.
 */
#include <gtest/gtest.h>

#include "platform/tween/tween_curve.h"

namespace {
using engine::TweenCurve;

struct CurveCase {
    TweenCurve curve;
    const char* name;
    bool passesEnd;     // goes beyond 1 on the way
    bool dipsBelowStart;  // goes below 0 on the way
};

const CurveCase kCurves[] = {
    {TweenCurve::linear, "linear", false, false},
    {TweenCurve::spring, "spring", true, false},
    {TweenCurve::easeOutBack, "easeOutBack", true, false},
    {TweenCurve::easeInBack, "easeInBack", false, true},
    {TweenCurve::easeInBounce, "easeInBounce", false, false},
    {TweenCurve::easeOutBounce, "easeOutBounce", false, false},
    {TweenCurve::easeOutElastic, "easeOutElastic", true, false},
    {TweenCurve::easeInElastic, "easeInElastic", false, true},
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, StartsAtZeroAndEndsExactlyOnOne) {
    EXPECT_EQ(engine::EvaluateCurve(GetParam().curve, 0.0f), 0.0f);
    EXPECT_EQ(engine::EvaluateCurve(GetParam().curve, 1.0f), 1.0f);
    // Close to the ends the curve is close to them too: no jump at either end.
    EXPECT_NEAR(engine::EvaluateCurve(GetParam().curve, 0.001f), 0.0f, 0.02f);
    EXPECT_NEAR(engine::EvaluateCurve(GetParam().curve, 0.999f), 1.0f, 0.02f);
}

TEST_P(CurveTest, OvershootsOnlyWhereItsShapeSays) {
    float highest = 0.0f, lowest = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float v = engine::EvaluateCurve(GetParam().curve, static_cast<float>(i) / 1000.0f);
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
    }
    // The margin of 0.0001 keeps rounding near 0 and 1 from counting as overshoot. The flags are
    // compared for equality, so a curve that stays inside the range although its row says
    // otherwise fails as well.
    EXPECT_EQ(highest > 1.0001f, GetParam().passesEnd);
    EXPECT_EQ(lowest < -0.0001f, GetParam().dipsBelowStart);
}

TEST_P(CurveTest, IsKnownByItsNameInAnyLetterCase) {
    EXPECT_EQ(engine::TweenCurveName(GetParam().curve), GetParam().name);
    std::string upper = GetParam().name;
    // The cast to unsigned char is needed because std::toupper is undefined for a negative char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(engine::TweenCurveFromName(upper), GetParam().curve);
}

// The curve's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(AllCurves, CurveTest, ::testing::ValuesIn(kCurves),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(CurveNames, UnknownNamesGiveNothing) {
    EXPECT_FALSE(engine::TweenCurveFromName("easeInOutQuad"));
    EXPECT_FALSE(engine::TweenLoopFromName("forever"));
}

TEST(CurveNames, LoopKindsAreKnownByTheirNames) {
    EXPECT_EQ(engine::TweenLoopFromName("none"), engine::TweenLoop::none);
    EXPECT_EQ(engine::TweenLoopFromName("LOOP"), engine::TweenLoop::loop);
    EXPECT_EQ(engine::TweenLoopFromName("pingpong"), engine::TweenLoop::pingPong);
    EXPECT_EQ(engine::TweenLoopName(engine::TweenLoop::pingPong), "pingPong");
}

}  // namespace
