/*
 * Draws the shots of several officers as stacks of simple shapes handed to the brush. A faint halo
 * comes first, then the body, then bright accents, with an ion trail at the rear. Offsets follow
 * the long axis: positive x lies towards the nose, and trails sit at negative x. The functions
 * keep no state of their own. Lengths multiplied by the brush's size grow with the shot, while
 * plain numbers stay fixed.
 */
#include "arena/OfficerProjectiles.h"

namespace zentara::arena {

using ui::White;

namespace {

constexpr Color IonBlue{0.12f, 0.9f, 1};
constexpr Color FalconBlue{0.08f, 0.88f, 1};
constexpr Color Kobalt{0.08f, 0.82f, 1};
constexpr Color RiftViolet{0.68f, 0.28f, 1};
constexpr Color FalconAmber{1, 0.64f, 0.08f};
constexpr Color AegisAmber{1, 0.66f, 0.1f};
constexpr Color DarkCasing{0.025f, 0.09f, 0.18f};

// Signs for mirrored pairs: multiplied into y they put one part on each side of the long axis, and
// multiplied into an angle they turn the two parts opposite ways.
constexpr float AboveAndBelow[] = {-1, 1};

} // namespace

void DrawDariusFalconProjectile(const ProjectileBrush& brush) {
    const float size = brush.size;
    brush.Glow({4.1f * size, 9}, FalconBlue, 0.2f);
    brush.Bar({}, {3.4f * size, 3.5f}, FalconBlue);
    brush.Bar({1.2f * size, 0}, {0.8f * size, 2}, White);
    brush.Bar({-0.5f * size, 0}, {2, 7}, FalconAmber);
    brush.DrawIonTrail({-1.8f * size, 0}, FalconBlue, 3, 6);
}

void DrawDariusInterceptor(const ProjectileBrush& brush) {
    const float size = brush.size;
    const float length = 4.6f * size;
    brush.Glow({length + 17, 2.2f * size}, FalconBlue, 0.2f);
    brush.Bar({-0.2f * size, 0}, {length, 1.15f * size}, {0.72f, 0.86f, 0.94f});
    brush.Bar({}, {0.58f * length, 0.48f * size}, {0.035f, 0.2f, 0.46f});
    brush.Dot({0.43f * length, 0}, 0.9f * size, FalconAmber);
    brush.Dot({0.49f * length, 0}, 0.38f * size, White);
    for (const float side : AboveAndBelow) {
        brush.TurnedBar({-0.18f * length, 0.7f * size * side}, {1.25f * size, 2.4f}, FalconBlue, -35 * side);
        // The offset of 3 is not scaled, so the two trails stay 6 apart at any size.
        brush.DrawIonTrail({-0.58f * length, 3 * side}, FalconBlue, 4, 7);
    }
}

void DrawJarekKobaltProjectile(const ProjectileBrush& brush) {
    // The kind selects the proportions and later the fins. At size 4 a breacher shot measures 19.2
    // by 5.8, the ordinary one 14.8 by 4.2.
    const bool breacher = brush.kind == ShotKind::JarekBreacherShot;
    const float length = (breacher ? 4.8f : 3.7f) * brush.size;
    const float height = (breacher ? 1.45f : 1.05f) * brush.size;
    brush.Glow({length + 16, height + 12}, Kobalt, 0.2f);
    brush.Bar({-2, 0}, {length, height}, {0.035f, 0.16f, 0.42f});
    for (const float side : AboveAndBelow)
        brush.Bar({0, 0.28f * height * side}, {0.78f * length, 2.2f}, Kobalt);
    brush.Dot({0.42f * length, 0}, 0.75f * height, {1, 0.62f, 0.06f});
    brush.Dot({0.48f * length, 0}, 0.32f * height, White);
    // The ordinary shot ends here with its own trail; the fins and the longer trail below belong
    // to the breacher shot alone.
    if (!breacher)
        return brush.DrawIonTrail({-0.6f * length, 0}, Kobalt, 4, 6);

    brush.TurnedBar({-0.42f * length, -0.52f * height}, {1.45f * height, 2.4f}, Kobalt, 35);
    brush.TurnedBar({-0.42f * length, 0.52f * height}, {1.45f * height, 2.4f}, {1, 0.72f, 0.18f, 0.86f}, -35);
    brush.DrawIonTrail({-0.68f * length, 0}, Kobalt, 5, 7);
}

void DrawLyraSurpriseProjectile(const ProjectileBrush& brush) {
    const float size = brush.size;
    brush.Glow({5.8f * size, 2.5f * size}, RiftViolet);
    brush.Glow({4.7f * size, 1.45f * size}, {0.12f, 0.94f, 1}, 0.3f);
    brush.Bar({}, {3.8f * size, 0.72f * size}, {0.32f, 0.95f, 1});
    brush.Bar({0.5f * size, 0}, {2.1f * size, 0.3f * size}, White);
    // The body ends at -1.9 times the size, so this bar crosses its tail while the next, turned
    // the other way, is centred just behind it.
    brush.TurnedBar({-1.7f * size, 0}, {1.4f * size, 2}, RiftViolet, 45);
    brush.TurnedBar({-2.25f * size, 0}, {size, 2}, {0.2f, 0.9f, 1, 0.82f}, -45);
    brush.DrawIonTrail({-2.8f * size, 0}, RiftViolet, 5, 7);
}

void DrawMarcusAegisProjectile(const ProjectileBrush& brush) {
    const float size = brush.size;
    const float length = 3.5f * size;
    brush.Glow({length + 13, size + 10}, IonBlue, 0.2f);
    brush.Bar({}, {length, size}, DarkCasing);
    brush.Bar({2, 0}, {0.74f * length, 0.42f * size}, IonBlue);
    brush.Dot({0.38f * length, 0}, 0.58f * size, White);
    brush.Bar({-0.18f * length, 0}, {2.4f, 1.1f * size}, AegisAmber);
    brush.Bar({-0.36f * length, 0}, {2.4f, 0.92f * size}, AegisAmber);
    brush.DrawIonTrail({-0.62f * length, 0}, IonBlue, 3, 6);
}

void DrawMarcusReserveProjectile(const ProjectileBrush& brush) {
    const float size = brush.size;
    const float length = 4.8f * size;
    const float height = 1.7f * size;
    // The pulse scales only the opacity, here and in the exhaust bar near the end, so the shot
    // brightens and fades without changing its outline.
    brush.Block({}, {length + 9, height + 8}, {0.12f, 0.75f, 1, 0.12f * brush.pulse}, 5);
    brush.Block({}, {length, height}, DarkCasing, 3);
    brush.Block({-0.2f * size, 0}, {0.7f * length, 0.78f * height}, {0.3f, 0.4f, 0.49f}, 2);
    brush.Bar({0, -0.3f * height}, {0.64f * length, 1.5f}, {0.7f, 0.85f, 0.9f});
    brush.Bar({0, 0.3f * height}, {0.64f * length, 2}, DarkCasing);
    for (const float band : {-0.55f, -1.35f})
        brush.Block({band * size, 0}, {2.5f, 0.9f * height}, AegisAmber, 0.5f);

    // Lies inside the casing, whose front end is at half the length: at size 5 the length is 24,
    // the nose 10.32 and the end 12.
    const float nose = 0.43f * length;
    for (const float side : AboveAndBelow)
        brush.TurnedBar({nose - 3, 0.2f * height * side}, {0.65f * height, 3}, AegisAmber, -40 * side);
    brush.Block({nose, 0}, {4, 0.45f * height}, {1, 0.92f, 0.65f}, 1);

    // Negative, so subtracting from it moves further back. At size 5 it is -10.08, which centres
    // the exhaust bar at -15.08 and starts the trail at -17.58.
    const float tail = -0.42f * length;
    brush.Block({tail, 0}, {3, 1.05f * height}, {0.6f, 0.68f, 0.72f}, 0.5f);
    brush.Bar({tail - size, 0}, {1.6f * size, 0.5f * height}, {0.1f, 0.85f, 1, 0.25f * brush.pulse});
    brush.Bar({tail - 0.6f * size, 0}, {size, 3}, IonBlue);
    brush.DrawIonTrail({tail - 1.5f * size, 0}, IonBlue, 4, 5);
}

// Reads no size from the brush: the dimensions passed here are fixed, unlike those of the other
// shots.
void DrawTaliaDroneProjectile(const ProjectileBrush& brush) {
    brush.Glow({24, 8}, IonBlue);
    brush.Bar({}, {18, 3}, IonBlue);
    brush.Bar({5, 0}, {6, 2}, {1, 0.66f, 0.08f});
    brush.DrawIonTrail({-11, 0}, IonBlue, 2, 5);
}

} // namespace zentara::arena
