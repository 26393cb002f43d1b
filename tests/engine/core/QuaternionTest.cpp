/*
 * Checks rotations: their order of composition, conversion to and from Euler angles, look
 * rotations, interpolation and equality. Most tests either turn a known vector and compare where
 * it lands, or compare two quaternions by their dot product. Both ways are needed because q and -q
 * turn vectors alike yet differ in their components. Angles are in degrees, +Z is forward and +Y
 * is up.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Rotations go through float trig; 1e-4 units (or degrees) is well inside what callers need.
constexpr float RotationTolerance = 1e-4f;

void ExpectRotatedNear(Vector3 actual, Vector3 expected, float tolerance = RotationTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same rotation, whichever of q and -q was produced.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // The dot is the cosine of half the angle between the two rotations, so it is flat near 1: a
    // slack of 1e-5 still lets through rotations about half a degree apart. Use the rotated
    // vectors where a finer check is needed.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(QuaternionTest, DefaultIsIdentity) {
    const Quaternion q;
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
    ExpectRotatedNear(q * Vector3{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f});
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"yaw 90 turns forward to right", {0, 90, 0}, Vector3::forward(), Vector3::right()},
        {"pitch 90 turns forward to down", {90, 0, 0}, Vector3::forward(), Vector3::down()},
        {"roll 90 turns right to up", {0, 0, 90}, Vector3::right(), Vector3::up()},
        // Pitch before yaw: forward goes down and yaw leaves it there.
        {"pitch then yaw", {90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Roll before yaw: up goes left, then yaw swings left to forward.
        {"roll then yaw", {0, 90, 90}, Vector3::up(), Vector3::forward()},
        // Roll before pitch: up goes left, which pitch leaves alone.
        {"roll then pitch", {90, 0, 90}, Vector3::up(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRotatedNear(Quaternion::Euler(c.euler) * c.input, c.expected);
        // The rightmost factor acts first, so this product rolls about Z, pitches about X and then
        // yaws about Y.
        const Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::up()) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::right()) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::forward());
        ExpectSameRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z), composed);
    }
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        const char* name;
        Vector3 set;
        // Often not the angles that were set, since several triples name one rotation and
        // eulerAngles returns a single form of it.
        Vector3 readBack;
    };
    // Pitch reads back within 90 degrees of level: 120 becomes 180 - 120 = 60, with yaw and roll
    // each turned by 180. Looking straight down, yaw and roll turn about the same line, so just
    // their difference survives: 30 - 20 = 10 goes to yaw and roll reads 0.
    const Case cases[] = {
        {"zero", {0, 0, 0}, {0, 0, 0}},
        {"positive", {10, 20, 30}, {10, 20, 30}},
        {"negative wraps", {-10, -20, -30}, {350, 340, 330}},
        {"over 360 wraps", {0, 450, 0}, {0, 90, 0}},
        {"yaw 180", {0, 180, 0}, {0, 180, 0}},
        {"pitch past 90 flips yaw and roll", {120, 0, 0}, {60, 180, 180}},
        {"looking straight down", {90, 30, 0}, {90, 30, 0}},
        {"looking straight up", {270, 10, 0}, {270, 10, 0}},
        {"straight down folds roll into yaw", {90, 30, 20}, {90, 10, 0}},
        {"near 360", {359, 1, 180}, {359, 1, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::Euler(c.set);
        const Vector3 angles = q.eulerAngles();
        // Gimbal cases lose precision in float; 1e-2 degrees there, 1e-3 elsewhere.
        ExpectRotatedNear(angles, c.readBack, 1e-2f);
        for (const float angle : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(angle, 0.0f);
            // The upper bound is strict: a tiny negative angle must not wrap to exactly 360.
            EXPECT_LT(angle, 360.0f);
        }
        // Building the rotation again from the angles shows that the folded triples still mean the
        // same rotation.
        ExpectSameRotation(Quaternion::Euler(angles), q);
    }
}

TEST(QuaternionTest, LookRotationEdgeCases) {
    struct Case {
        const char* name;
        Vector3 forward;
        Vector3 up;
        Vector3 expectedEuler;
    };
    // Forward wins over up: up merely picks the roll. A roll of 90 takes right to up, so taking up
    // to right needs 270. When up is zero or parallel to forward it gives no roll, and the
    // expected result has none.
    const Case cases[] = {
        {"zero forward gives identity", Vector3::zero(), Vector3::up(), {0, 0, 0}},
        {"forward", Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {"unnormalised inputs", {0, 0, 5}, {0, 3, 0}, {0, 0, 0}},
        {"right", Vector3::right(), Vector3::up(), {0, 90, 0}},
        {"back", Vector3::back(), Vector3::up(), {0, 180, 0}},
        {"up parallel to forward: looking up", Vector3::up(), Vector3::up(), {270, 0, 0}},
        {"up parallel to forward: looking down", Vector3::down(), Vector3::up(), {90, 0, 0}},
        {"zero up", Vector3::right(), Vector3::zero(), {0, 90, 0}},
        {"rolled by up", Vector3::forward(), Vector3::right(), {0, 0, 270}},
        {"up not perpendicular", {0, -1, 1}, Vector3::up(), {45, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectSameRotation(q, Quaternion::Euler(c.expectedEuler));
        // A zero forward has no direction to compare with; its case rests on the identity check
        // above.
        if (c.forward.sqrMagnitude() > 0.0f) {
            ExpectRotatedNear(q * Vector3::forward(), c.forward.normalized());
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()).w, 1.0f);
}

TEST(QuaternionTest, EqualityMeansDotAboveThreshold) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    struct Case {
        const char* name;
        Quaternion other;
        bool equal;
    };
    // A turn of 0.1 degrees has dot cos(0.05), about 1 - 3.8e-7, and 0.2 degrees has about 1 -
    // 1.5e-6. The threshold has to lie between the two. As the dot is not made absolute, -q counts
    // as different.
    const Case cases[] = {
        {"itself", q, true},
        {"0.1 degrees away", Quaternion::AngleAxis(0.1f, Vector3::up()) * q, true},
        {"0.2 degrees away", Quaternion::AngleAxis(0.2f, Vector3::up()) * q, false},
        // The same rotation with every sign flipped has dot -1.
        {"negated", Quaternion{-q.x, -q.y, -q.z, -q.w}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(q == c.other, c.equal);
    }
}

TEST(QuaternionTest, LerpTakesTheShorterArcAndClamps) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    // Forward turned by 45 degrees towards right: (sin 45, 0, cos 45).
    const Vector3 halfway{std::sqrt(0.5f), 0.0f, std::sqrt(0.5f)};
    // The dot of identity with -b is negative. Without a sign flip the blend would go the long way
    // round, through 270 degrees, and miss the halfway direction.
    for (const Quaternion target : {b, negatedB}) {
        SCOPED_TRACE(target.w);
        const Quaternion lerped = Quaternion::Lerp(a, target, 0.5f);
        // A straight blend of two unit quaternions falls short of length 1, here about 0.92 at the
        // middle, so Lerp has to normalise its result.
        EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
        ExpectRotatedNear(lerped * Vector3::forward(), halfway);
        ExpectRotatedNear(Quaternion::Slerp(a, target, 0.5f) * Vector3::forward(), halfway);
        // A factor of 3 is clamped to 1 and ends at the target; below, -1 is clamped to 0 and
        // stays at the start.
        ExpectRotatedNear(Quaternion::Lerp(a, target, 3.0f) * Vector3::forward(), Vector3::right());
        ExpectRotatedNear(Quaternion::Slerp(a, target, -1.0f) * Vector3::forward(),
                          Vector3::forward());
    }
    // Slerp keeps constant speed where Lerp does not.
    ExpectRotatedNear(Quaternion::Slerp(a, b, 1.0f / 3.0f) * Vector3::forward(),
                      {0.5f, 0.0f, std::sqrt(0.75f)});
}

TEST(QuaternionTest, AngleAndRotateTowards) {
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), b), 90.0f, RotationTolerance);
    // Angle ignores the sign of the quaternion, although == does not.
    EXPECT_EQ(Quaternion::Angle(b, Quaternion{-b.x, -b.y, -b.z, -b.w}), 0.0f);
    // The step is a limit in degrees: 30 of the 90 are covered here, while the step of 200 below
    // stops at the target instead of passing it.
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), b, 30.0f),
                       Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), b, 200.0f), b);
}

TEST(QuaternionTest, InverseUndoesRotation) {
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    const Vector3 v{1.0f, -2.0f, 3.0f};
    ExpectRotatedNear(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    // (a * b) * v applies b first.
    const Quaternion a = Quaternion::Euler(0, 90, 0);
    const Quaternion p = Quaternion::Euler(90, 0, 0);
    // The order shows in the result: pitching first takes forward to down, which the yaw leaves
    // alone, while yawing first would end at right.
    ExpectRotatedNear((a * p) * Vector3::forward(), a * (p * Vector3::forward()));
}

TEST(QuaternionTest, FromToRotationAndAngleAxis) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 to;
    };
    const Case cases[] = {
        {"right to up", Vector3::right(), Vector3::up()},
        {"unnormalised", {2, 0, 0}, {0, 0, 7}},
        {"opposite", Vector3::forward(), Vector3::back()},
        {"opposite along up", Vector3::up(), Vector3::down()},
        {"same", Vector3::up(), Vector3::up()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opposite vectors have no single shortest rotation, because a half turn about any
        // perpendicular axis will do. So the test looks at where the vector lands and not at the
        // quaternion.
        ExpectRotatedNear(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(),
                          c.to.normalized());
    }
    // A zero vector gives no direction or axis to work from, and both builders then answer with
    // identity.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero()), Quaternion::identity());

    float angle = 0.0f;
    Vector3 axis;
    // The axis is normalised on the way in, so its length of 3 does not affect the angle, and it
    // reads back as a unit vector.
    Quaternion::AngleAxis(70.0f, {0, 0, -3}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, RotationTolerance);
    ExpectRotatedNear(axis, Vector3::back());
}

TEST(QuaternionTest, NormalizedOfZeroIsIdentity) {
    // A zero quaternion cannot be scaled to length 1, so it falls back to identity.
    EXPECT_EQ(Quaternion({0, 0, 0, 0}).normalized(), Quaternion::identity());
    const Quaternion scaled = Quaternion{0, 2, 0, 2}.normalized();
    EXPECT_NEAR(scaled.y, std::sqrt(0.5f), 1e-6f);
}

}  // namespace
}  // namespace engine
