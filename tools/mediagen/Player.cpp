// The footballer: a jointed low-poly body on the shared 512 by 256 kit and skin layout, facing -z, feet at
// y 0, and one timeline of every movement the match cuts into sequences.
#include "Media.h"

#include <cmath>

namespace {

// Body proportions in model units: 156 tall; arm span equal to the height; the two depth markers make the
// mesh 2.4 heights deep, so that weight / width, height / depth and weight / height scale evenly.
const float kHeight = 156;

struct TBody {
    TModel model;
    int hips, spine, chest, neck, head;
    int armL, foreL, handL, armR, foreR, handR;
    int upLegL, legL, footL, toeL, upLegR, legR, footR, toeR;
};

TModel::TUV Px(float x0, float y0, float x1, float y1) { return {x0 / 512, y0 / 256, x1 / 512, y1 / 256}; }

void BuildBody(TBody& b)
{
    TModel& m = b.model;
    int kit = m.AddBrush("", {255, 255, 255, 255});
    b.hips = m.AddJoint("Hips", -1, {0, 83, 0});
    b.spine = m.AddJoint("Spine", b.hips, {0, 9, 0});
    b.chest = m.AddJoint("Spine1", b.spine, {0, 18, 0});
    b.neck = m.AddJoint("Neck", b.chest, {0, 23, 0});
    b.head = m.AddJoint("Head1", b.neck, {0, 7, 0});
    b.armL = m.AddJoint("LeftArm", b.chest, {19, 16, 0});
    b.foreL = m.AddJoint("LeftForeArm", b.armL, {26.5f, 0, 0});
    b.handL = m.AddJoint("LeftHand", b.foreL, {23, 0, 0});
    b.armR = m.AddJoint("RightArm", b.chest, {-19, 16, 0});
    b.foreR = m.AddJoint("RightForeArm", b.armR, {-26.5f, 0, 0});
    b.handR = m.AddJoint("RightHand1", b.foreR, {-23, 0, 0});
    b.upLegL = m.AddJoint("LeftUpLeg", b.hips, {8.6f, -2, 0});
    b.legL = m.AddJoint("LeftLeg1", b.upLegL, {0, -37, 0});
    b.footL = m.AddJoint("LeftFoot", b.legL, {0, -37, 0});
    b.toeL = m.AddJoint("LeftToeBase1", b.footL, {0, -4, -9});
    b.upLegR = m.AddJoint("RightUpLeg", b.hips, {-8.6f, -2, 0});
    b.legR = m.AddJoint("RightLeg", b.upLegR, {0, -37, 0});
    b.footR = m.AddJoint("RightFoot", b.legR, {0, -37, 0});
    b.toeR = m.AddJoint("RightToeBase", b.footR, {0, -4, -9});

    const TVec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, -1);  // Z: the body's front
    auto at = [&](int joint, TVec3 offset) { return m.JointWorld(joint) + offset; };
    // Shorts round the pelvis, shirt over the belly and chest.
    m.Limb(kit, b.hips, at(b.hips, {0, -8, 0}), at(b.hips, {0, 9, 0}), X, Z, 14, 8, 13.5f, 8,
           Px(8, 160, 120, 200), Px(136, 160, 248, 200), Px(0, 160, 8, 200));
    m.Limb(kit, b.spine, at(b.spine, {0, 0, 0}), at(b.spine, {0, 18, 0}), X, Z, 13.5f, 8, 16, 9,
           Px(4, 64, 124, 127), Px(132, 64, 252, 127), Px(0, 64, 4, 127));
    m.Limb(kit, b.chest, at(b.chest, {0, 0, 0}), at(b.chest, {0, 21, 0}), X, Z, 16, 9, 18, 8,
           Px(4, 4, 124, 64), Px(132, 4, 252, 64), Px(0, 4, 4, 64));
    m.Limb(kit, b.neck, at(b.neck, {0, -3, 0}), at(b.neck, {0, 8, 0}), X, Z, 4.5f, 4.5f, 4.5f, 4.5f,
           Px(392, 136, 440, 184), Px(392, 136, 440, 184), Px(392, 136, 440, 184));
    // Head: face on the front, hair and ears round the sides and back.
    m.Limb(kit, b.head, at(b.head, {0, -1, 0}), at(b.head, {0, 20, 0}), X, Z, 7.5f, 9, 8.5f, 9.5f,
           Px(264, 8, 376, 120), Px(392, 8, 504, 120), Px(392, 8, 440, 120));
    for (int side = 0; side < 2; ++side) {
        float s = side == 0 ? 1.0f : -1.0f;
        int arm = side == 0 ? b.armL : b.armR, fore = side == 0 ? b.foreL : b.foreR;
        int hand = side == 0 ? b.handL : b.handR;
        float sleeveX = side == 0 ? 0 : 128;
        m.Limb(kit, arm, at(arm, {-2 * s, 0, 0}), at(arm, {20 * s, 0, 0}), Y, Z, 5, 5, 4.3f, 4.3f,
               Px(sleeveX, 128, sleeveX + 64, 160), Px(sleeveX + 64, 128, sleeveX + 128, 160),
               Px(sleeveX, 128, sleeveX + 64, 160));
        m.Limb(kit, arm, at(arm, {20 * s, 0, 0}), at(arm, {26.5f * s, 0, 0}), Y, Z, 3.9f, 3.9f, 3.7f, 3.7f,
               Px(264, 136, 376, 184), Px(264, 136, 376, 184), Px(264, 136, 376, 184));
        m.Limb(kit, fore, at(fore, {0, 0, 0}), at(fore, {23 * s, 0, 0}), Y, Z, 3.7f, 3.7f, 2.8f, 3.1f,
               Px(264, 136, 376, 184), Px(264, 136, 376, 184), Px(264, 136, 376, 184));
        m.Limb(kit, hand, at(hand, {0, 0, 0}), at(hand, {10 * s, 0, 0}), Y, Z, 1.8f, 3.4f, 1.4f, 3,
               Px(456, 136, 504, 184), Px(456, 136, 504, 184), Px(456, 136, 504, 184));
        int up = side == 0 ? b.upLegL : b.upLegR, leg = side == 0 ? b.legL : b.legR;
        int foot = side == 0 ? b.footL : b.footR;
        float shortsX = side == 0 ? 64 : 0;
        m.Limb(kit, up, at(up, {0, 2, 0}), at(up, {0, -17, 0}), X, Z, 6.8f, 7.2f, 6, 6.2f,
               Px(shortsX, 168, shortsX + 64, 200), Px(128 + shortsX, 168, 192 + shortsX, 200),
               Px(shortsX, 168, shortsX + 64, 200));
        m.Limb(kit, up, at(up, {0, -17, 0}), at(up, {0, -37, 0}), X, Z, 5.6f, 5.8f, 4.4f, 4.8f,
               Px(264, 192, 376, 222), Px(264, 192, 376, 222), Px(264, 192, 376, 222));
        m.Limb(kit, leg, at(leg, {0, 0, 0}), at(leg, {0, -34, 0}), X, Z, 4.4f, 4.8f, 3, 3.2f,
               Px(8, 208, 120, 240), Px(136, 208, 248, 240), Px(0, 208, 8, 240));
        m.Limb(kit, foot, at(foot, {0, 3, 3.5f}), at(foot, {0, -5.5f, 3.5f}), X, Z, 3.4f, 4.5f, 3.6f, 4.5f,
               Px(264, 226, 376, 254), Px(392, 226, 504, 254), Px(264, 226, 376, 254));
        m.Limb(kit, foot, at(foot, {0, -5.5f, 0}), at(foot, {0, -5.5f, -12}), X, Y, 3.4f, 1, 3, 3.2f,
               Px(392, 226, 504, 254), Px(264, 226, 376, 254), Px(264, 226, 376, 254));
    }
    // Depth markers (no area).
    for (float z : {-kHeight * 1.2f, kHeight * 1.2f}) {
        int a = m.AddVertex(kit, b.hips, {0, 83, z}, {0, 1, 0}, 0, 0);
        m.AddTriangle(kit, a, a, a);
    }
}

// ---- poses ----

struct TPoseBuilder {
    TBody& b;
    TModel::TPose pose;

    // Arms: down 90 hangs the arm, forward swings it ahead, in turns it across the body, elbow bends it forward.
    TPoseBuilder& Arm(int side, float down, float forward, float in, float elbow)
    {
        float s = side == 0 ? 1.0f : -1.0f;
        pose.m_Turns[side == 0 ? b.armL : b.armR] = {forward, -in * s, -down * s};
        pose.m_Turns[side == 0 ? b.foreL : b.foreR] = {0, -elbow * s, 0};
        return *this;
    }
    TPoseBuilder& Arms(float down, float forward, float in, float elbow)
    {
        return Arm(0, down, forward, in, elbow).Arm(1, down, forward, in, elbow);
    }
    // Legs: forward swings the thigh ahead, knee bends the shin back, out spreads the leg, toe points the foot.
    TPoseBuilder& Leg(int side, float forward, float knee, float out = 0, float toe = 0)
    {
        float s = side == 0 ? 1.0f : -1.0f;
        pose.m_Turns[side == 0 ? b.upLegL : b.upLegR] = {forward, 0, out * s};
        pose.m_Turns[side == 0 ? b.legL : b.legR] = {-knee, 0, 0};
        pose.m_Turns[side == 0 ? b.footL : b.footR] = {toe, 0, 0};
        return *this;
    }
    // Lean bends the body forward at the waist; nod tips the head forward.
    TPoseBuilder& Body(float lean, float nod = 0, float twist = 0)
    {
        pose.m_Turns[b.spine] = {-lean * 0.5f, twist * 0.5f, 0};
        pose.m_Turns[b.chest] = {-lean * 0.5f, twist * 0.5f, 0};
        pose.m_Turns[b.head] = {-nod, 0, 0};
        return *this;
    }
    // The whole body: pitch forward (negative tips it onto its front), yaw, roll (positive toward his right),
    // and the hips' move.
    TPoseBuilder& Root(float pitch, float yaw, float roll, TVec3 move)
    {
        pose.m_Turns[b.hips] = {-pitch, yaw, roll};
        pose.m_Places[b.hips] = move;
        return *this;
    }
    TPoseBuilder& Drop(float dy) { return Root(0, 0, 0, {0, -dy, 0}); }
};

TPoseBuilder P(TBody& b) { return TPoseBuilder{b, {}}; }

// The same pose with left and right swapped.
TModel::TPose Mirror(TBody& b, const TModel::TPose& pose)
{
    std::pair<int, int> pairs[] = {{b.armL, b.armR}, {b.foreL, b.foreR}, {b.handL, b.handR}, {b.upLegL, b.upLegR},
                                   {b.legL, b.legR}, {b.footL, b.footR}, {b.toeL, b.toeR}};
    TModel::TPose out;
    auto flip = [](TVec3 t) { return TVec3(t.x, -t.y, -t.z); };
    for (const auto& [joint, turn] : pose.m_Turns) {
        int other = joint;
        for (auto [l, r] : pairs) {
            if (joint == l) other = r;
            if (joint == r) other = l;
        }
        out.m_Turns[other] = flip(turn);
    }
    for (const auto& [joint, place] : pose.m_Places) out.m_Places[joint] = {-place.x, place.y, place.z};
    return out;
}

TModel::TPose Stand(TBody& b) { return P(b).Arms(82, 4, 0, 12).Leg(0, 2, 4).Leg(1, 2, 4).pose; }

TModel::TPose Ready(TBody& b)
{
    // The keeper's set stance: knees bent, hands forward and apart.
    return P(b).Arms(60, 40, 10, 45).Leg(0, 25, 40, 8).Leg(1, 25, 40, 8).Body(18, -10).Drop(8).pose;
}

TModel::TPose HoldBall(TBody& b, float step = 0)
{
    // Hands together in front of the chest.
    return P(b).Arms(80, 65, 28, 95).Leg(0, step, step > 0 ? 15 : 4).Leg(1, -step, step < 0 ? 15 : 4).Body(4).pose;
}

// One stride: s from 0 to 1 over a cycle; swing in degrees, arm swing, lift of the knee, lean, bounce.
TModel::TPose Stride(TBody& b, float s, float swing, float arm, float knee, float lean, float bounce, bool keeper)
{
    float phase = s * 2 * 3.14159265f;
    float c = std::cos(phase), sn = std::sin(phase);
    TPoseBuilder p = P(b);
    float kneeL = knee * std::max(0.0f, -sn) + 8, kneeR = knee * std::max(0.0f, sn) + 8;
    p.Leg(0, swing * c, kneeL, 0, 0).Leg(1, -swing * c, kneeR, 0, 0);
    if (keeper) p.Arms(62, 30 - arm * c * 0.3f, 8, 50);
    else p.Arm(0, 80, -arm * c, 0, 30 + arm * 0.6f).Arm(1, 80, arm * c, 0, 30 + arm * 0.6f);
    p.Body(lean, 0, 6 * c * (swing / 40));
    p.Root(0, 0, 0, {0, -bounce * (1 - std::fabs(c)) - (keeper ? 6 : 0), 0});
    return p.pose;
}

void Cycle(TModel& m, TBody& b, int first, int last, float swing, float arm, float knee, float lean, float bounce,
           bool keeper)
{
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        int frame = first + (last - first) * i / steps;
        m.Key(frame, Stride(b, float(i) / steps, swing, arm, knee, lean, bounce, keeper));
    }
}

void CycleHolding(TModel& m, TBody& b, int first, int last)
{
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        int frame = first + (last - first) * i / steps;
        float c = std::cos(float(i) / steps * 2 * 3.14159265f);
        TModel::TPose pose = Stride(b, float(i) / steps, 22, 0, 30, 4, 1, false);
        TModel::TPose hold = HoldBall(b);
        for (int joint : {b.armL, b.armR, b.foreL, b.foreR}) pose.m_Turns[joint] = hold.m_Turns[joint];
        (void)c;
        m.Key(frame, pose);
    }
}

TModel::TPose Kick(TBody& b, float thigh, float knee, float lean, float arms)
{
    // A right-footed kick: the standing left leg, the right leg swinging.
    return P(b).Leg(1, thigh, knee).Leg(0, 10, 15).Arm(0, 45, 10 + arms, 0, 20).Arm(1, 60, -20 - arms, 0, 25)
        .Body(lean, 10, -8).Drop(3).pose;
}

} // namespace

bool WritePlayer(const std::string& folder)
{
    TBody b;
    BuildBody(b);
    TModel& m = b.model;
    TModel::TPose stand = Stand(b);
    m.Key(0, stand);
    m.Key(1, stand);
    Cycle(m, b, 6, 35, 26, 22, 30, 3, 1.5f, false);         // walk
    Cycle(m, b, 49, 64, 40, 45, 70, 10, 3, false);          // run
    Cycle(m, b, 76, 90, 52, 60, 95, 16, 4, false);          // sprint
    // Short kicks: swing back, strike, follow through.
    TModel::TPose back = Kick(b, -35, 60, 5, 10), strike = Kick(b, 25, 10, 8, 20), follow = Kick(b, 55, 5, 0, 25);
    m.Key(149, stand), m.Key(155, back), m.Key(160, strike), m.Key(165, follow), m.Key(168, stand);
    m.Key(179, stand), m.Key(186, Mirror(b, back)), m.Key(191, Mirror(b, strike)), m.Key(196, Mirror(b, follow));
    m.Key(199, stand);
    // Long kicks: a harder, higher swing.
    TModel::TPose longBack = Kick(b, -50, 90, 0, 20), longStrike = Kick(b, 45, 5, -5, 30), longFollow = Kick(b, 85, 0, -12, 35);
    m.Key(994, longBack), m.Key(997, longStrike), m.Key(1000, longFollow);
    m.Key(1017, Mirror(b, longBack)), m.Key(1020, Mirror(b, longStrike)), m.Key(1023, Mirror(b, longFollow));
    // Jumping headers: crouch, rise, the nod at the top (held).
    TModel::TPose crouch = P(b).Arms(70, -20, 0, 30).Leg(0, 35, 70).Leg(1, 35, 70).Body(25).Drop(14).pose;
    TModel::TPose rise = P(b).Arms(20, 20, 0, 40).Leg(0, -5, 10, 0, 20).Leg(1, -5, 10, 0, 20).Body(-10, -20)
                             .Root(0, 0, 0, {0, 12, 0}).pose;
    TModel::TPose nod = P(b).Arms(35, 10, 0, 40).Leg(0, 10, 40, 0, 20).Leg(1, 0, 30, 0, 20).Body(25, 30)
                            .Root(0, 0, 0, {0, 22, 0}).pose;
    m.Key(209, crouch), m.Key(214, rise), m.Key(220, nod);
    TModel::TPose glance = P(b).Arms(35, 10, 0, 40).Leg(0, 10, 40, 0, 20).Leg(1, 0, 30, 0, 20).Body(15, 25, 35)
                               .Root(0, 0, 0, {0, 22, 0}).pose;
    m.Key(221, crouch), m.Key(226, rise), m.Key(232, glance);
    // Diving header: launch, flight, the fall to the ground, prone (held); then up again.
    TModel::TPose launch = P(b).Arms(40, 40, 0, 20).Leg(0, -10, 30).Leg(1, 20, 40).Body(20, -10)
                               .Root(-40, 0, 0, {0, -8, -10}).pose;
    TModel::TPose flight = P(b).Arms(40, 20, 0, 10).Leg(0, -10, 20).Leg(1, -15, 30).Body(0, -25)
                               .Root(-85, 0, 0, {0, -40, -30}).pose;
    TModel::TPose falling = P(b).Arms(30, 60, 0, 30).Leg(0, -10, 30).Leg(1, -5, 20).Body(10, -20)
                                .Root(-65, 0, 0, {0, -45, -35}).pose;
    TModel::TPose prone = P(b).Arms(20, 70, 0, 60).Leg(0, -5, 15).Leg(1, 0, 10).Body(0, -30)
                              .Root(-90, 0, 0, {0, -72, -45}).pose;
    m.Key(249, stand), m.Key(256, launch), m.Key(262, flight), m.Key(269, falling), m.Key(276, prone);
    TModel::TPose pushUp = P(b).Arms(80, 80, 0, 10).Leg(0, 80, 120).Leg(1, 60, 110).Body(40, -20)
                               .Root(-20, 0, 0, {0, -45, -20}).pose;
    TModel::TPose kneel = P(b).Arms(80, 20, 0, 20).Leg(0, 90, 95).Leg(1, 10, 100).Body(20).Root(0, 0, 0, {0, -30, -8}).pose;
    m.Key(277, prone), m.Key(283, pushUp), m.Key(286, kneel), m.Key(289, stand);
    // Slide tackle: drop and slide on his side, the right leg reaching (held); then up.
    TModel::TPose drop = P(b).Arms(60, -10, 0, 20).Leg(0, 40, 80).Leg(1, 50, 20).Body(-10).Root(15, 0, 0, {0, -30, 0}).pose;
    TModel::TPose slide = P(b).Arm(0, 30, -30, 0, 10).Arm(1, 80, 10, 0, 20).Leg(1, 85, 0).Leg(0, 60, 90)
                              .Body(-15, 15).Root(45, 0, 0, {0, -68, 10}).pose;
    m.Key(290, stand), m.Key(295, drop), m.Key(300, slide), m.Key(306, slide);
    TModel::TPose sit = P(b).Arms(80, -20, 0, 20).Leg(0, 90, 120).Leg(1, 60, 90).Body(30).Root(10, 0, 0, {0, -55, 5}).pose;
    m.Key(307, slide), m.Key(313, sit), m.Key(317, kneel), m.Key(320, stand);
    // Throw-in: ball lifted behind the head (held), then the throw, the follow-through.
    TModel::TPose lift = P(b).Arms(-70, -30, 20, 120).Leg(0, 5, 5).Leg(1, -10, 15).Body(-12, -15).pose;
    TModel::TPose loose = P(b).Arms(-40, 40, 18, 30).Leg(0, 8, 8).Leg(1, -10, 15).Body(15, 10).pose;
    TModel::TPose through = P(b).Arms(30, 80, 10, 10).Leg(0, 10, 10).Leg(1, -10, 15).Body(25, 10).pose;
    m.Key(324, stand), m.Key(330, lift), m.Key(334, lift), m.Key(335, lift), m.Key(344, loose), m.Key(350, through);
    // The throw's end leads into the first celebration: fists up, a jump, down on his knees (held).
    TModel::TPose armsUp = P(b).Arms(-60, 0, 0, 20).Leg(0, 5, 5).Leg(1, 5, 5).Body(-8, -20).pose;
    TModel::TPose jump = P(b).Arms(-70, 0, 0, 30).Leg(0, 20, 60).Leg(1, 10, 50).Body(-10, -25).Root(0, 0, 0, {0, 18, 0}).pose;
    TModel::TPose knees = P(b).Arms(-55, 0, 10, 60).Leg(0, -10, 100).Leg(1, -10, 100).Body(-25, -30)
                              .Root(0, 0, 0, {0, -36, 10}).pose;
    m.Key(355, through), m.Key(359, through), m.Key(368, armsUp), m.Key(378, jump), m.Key(388, armsUp);
    m.Key(398, knees), m.Key(404, knees);
    // Clapping above the head (loop).
    TModel::TPose clapOpen = P(b).Arms(-45, 20, -10, 40).Leg(0, 3, 5).Leg(1, 3, 5).Body(-5, -15).pose;
    TModel::TPose clapShut = P(b).Arms(-60, 25, 22, 50).Leg(0, 3, 5).Leg(1, 3, 5).Body(-5, -15).pose;
    m.Key(431, clapOpen), m.Key(435, clapShut), m.Key(439, clapOpen), m.Key(443, clapShut), m.Key(446, clapOpen);
    // One fist punching the air (held).
    TModel::TPose punch = P(b).Arm(0, -75, 10, 0, 10).Arm(1, 80, 10, 0, 60).Leg(0, 15, 30).Leg(1, -5, 10)
                              .Body(-5, -20).pose;
    m.Key(459, stand), m.Key(466, punch), m.Key(474, punch);
    // Arms spread like wings, swaying from side to side (loop).
    for (int i = 0; i <= 8; ++i) {
        TModel::TPose wing = Stride(b, i / 8.0f, 30, 0, 50, 6, 2, false);
        float sway = 18 * std::sin(i / 8.0f * 2 * 3.14159265f);
        TPoseBuilder p{b, wing};
        p.Arms(0, 0, 0, 5);
        p.pose.m_Turns[b.hips] = {0, 0, sway};
        m.Key(524 + 30 * i / 8, p.pose);
    }
    // Keeper: set stance, walks and runs with the hands ready.
    TModel::TPose ready = Ready(b);
    m.Key(574, ready);
    Cycle(m, b, 587, 607, 20, 10, 25, 12, 1, true);
    Cycle(m, b, 622, 637, 36, 15, 60, 14, 3, true);
    Cycle(m, b, 647, 662, 48, 20, 85, 18, 4, true);
    // Keeper's throw: ball at the chest, arm back, throw, stand.
    TModel::TPose hold = HoldBall(b);
    TModel::TPose wind = P(b).Arm(1, -20, -60, 0, 60).Arm(0, 45, 60, 0, 20).Leg(0, 25, 10).Leg(1, -15, 20).Body(-5, 0, 20).pose;
    TModel::TPose hurl = P(b).Arm(1, -30, 80, 0, 10).Arm(0, 70, -20, 0, 20).Leg(0, 25, 15).Leg(1, -25, 30).Body(20, 10, -20).pose;
    m.Key(722, hold), m.Key(735, wind), m.Key(745, hurl), m.Key(757, stand);
    // Keeper's jump: arms stretched above, hands together (held); landing back into the stance.
    TModel::TPose reach = P(b).Arms(-80, 10, 12, 10).Leg(0, 10, 30, 0, 20).Leg(1, -5, 20, 0, 20).Body(-5, -25)
                              .Root(0, 0, 0, {0, 26, 0}).pose;
    m.Key(762, ready), m.Key(768, P(b).Arms(-20, 20, 0, 20).Leg(0, 0, 10).Leg(1, 0, 10).Root(0, 0, 0, {0, 12, 0}).pose);
    m.Key(775, reach);
    m.Key(776, reach), m.Key(783, P(b).Arms(40, 30, 0, 30).Leg(0, 30, 60).Leg(1, 30, 60).Body(15).Drop(12).pose);
    m.Key(791, ready);
    // Keeper's dives: to his right (-x), stretched out in the air, down on his side (held), and up again.
    TModel::TPose push = P(b).Arms(-30, 20, 0, 20).Leg(0, 20, 50, 20).Leg(1, 10, 30, 10).Body(10)
                             .Root(0, 0, 25, {-8, -10, 0}).pose;
    TModel::TPose stretched = P(b).Arms(-85, 15, 8, 5).Leg(0, 0, 15, 5).Leg(1, 5, 10).Body(0, -10)
                                  .Root(0, 0, 80, {-45, -40, 0}).pose;
    TModel::TPose down = P(b).Arms(-75, 30, 10, 15).Leg(0, 20, 40, 5).Leg(1, 10, 20).Body(10, -10)
                             .Root(0, 0, 88, {-55, -70, 0}).pose;
    m.Key(792, ready), m.Key(797, push), m.Key(803, stretched), m.Key(808, down), m.Key(811, down);
    TModel::TPose rollUp = P(b).Arms(70, 40, 0, 30).Leg(0, 70, 100).Leg(1, 60, 100).Body(20)
                               .Root(0, 0, 40, {-35, -40, 0}).pose;
    m.Key(812, down), m.Key(818, rollUp), m.Key(822, P(b).Arms(60, 30, 0, 40).Leg(0, 40, 70).Leg(1, 30, 60).Body(15)
                                                  .Root(0, 0, 10, {-15, -15, 0}).pose);
    m.Key(826, ready);
    m.Key(827, ready), m.Key(833, Mirror(b, push)), m.Key(840, Mirror(b, stretched)), m.Key(846, Mirror(b, down));
    m.Key(849, Mirror(b, down));
    m.Key(850, Mirror(b, down)), m.Key(857, Mirror(b, rollUp));
    m.Key(862, Mirror(b, P(b).Arms(60, 30, 0, 40).Leg(0, 40, 70).Leg(1, 30, 60).Body(15).Root(0, 0, 10, {-15, -15, 0}).pose));
    m.Key(866, ready);
    // Low catch: bend, scoop, stand with the ball.
    TModel::TPose scoop = P(b).Arms(75, 70, 25, 20).Leg(0, 60, 90).Leg(1, 30, 100).Body(50, 10).Drop(22).pose;
    m.Key(867, ready), m.Key(877, scoop), m.Key(887, P(b).Arms(80, 60, 26, 70).Leg(0, 30, 45).Leg(1, 20, 50).Body(25).Drop(10).pose);
    m.Key(897, hold);
    CycleHolding(m, b, 917, 942);
    m.Key(1046, hold);
    m.SetFrames(1046, 30);
    std::fprintf(stdout, "Player.b3d: %d triangles\n", m.Triangles());
    return m.Save(folder + "Player.b3d", "Player");
}
