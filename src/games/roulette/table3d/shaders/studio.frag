// Polished wood, lacquer and brass in the studio's light. What a light probe works out for every pixel is
// looked up here in a small picture of what the surface mirrors.
VARYING vec3 toEye;
VARYING vec3 facing;
VARYING vec2 grain;
VARYING vec3 received;

// The studio's pictures hold the square root of a share of this light, as StudioReflection writes them.
const float brightest = 8.0;

// Built also with PLAIN, for a surface of one colour, which reads no painting, and with METAL besides, for a
// metal, which mirrors in its own colour and gives back nothing of the matt light: each a pixel's work less.
void MAIN()
{
#ifdef PLAIN
    vec3 base = tint * tint;
#else
    vec3 painted = texture(painting, grain).rgb * tint;
    vec3 base = painted * painted;
#endif
    // Neither direction is made a unit long: the mirrored direction below keeps its way, and the room's fold
    // does not need its length, so that a pixel takes one square root where it took three.
    float facingFacing = dot(facing, facing);
    float facingEye = dot(facing, toEye);
    // The room folded flat: the upper half a square on its point, the lower half around it.
    vec3 seen = 2.0 * facingEye * facing - facingFacing * toEye;
    seen /= abs(seen.x) + abs(seen.y) + abs(seen.z);
    vec2 at = seen.y >= 0.0 ? seen.xz : (1.0 - abs(seen.zx)) * vec2(seen.x >= 0.0 ? 1.0 : -1.0, seen.z >= 0.0 ? 1.0 : -1.0);
    vec3 mirrored = texture(mirror, at * 0.5 + 0.5).rgb;
    mirrored *= mirrored * brightest;
#ifdef METAL
    vec3 lit = mirrored * base + glow;
#else
    float edgeOn = 1.0 - max(facingEye, 0.0) * inversesqrt(facingFacing * dot(toEye, toEye));
    float edgeOn2 = edgeOn * edgeOn;
    float fresnel = specular + (1.0 - specular) * edgeOn2 * edgeOn2 * edgeOn * gloss;
    vec3 lit = base * ((1.0 - metalness) * matt) * received + mirrored * mix(vec3(fresnel), base, metalness) + glow;
#endif
    FRAGCOLOR = vec4(sqrt(min(lit * exposure, vec3(1.0))), 1.0);
}
