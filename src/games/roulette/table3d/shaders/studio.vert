// What the pixels need to look the studio up: where the surface is and which way it faces. What falls on a
// matt surface changes slowly over it, so it is looked up here, once for each vertex.
VARYING vec3 toEye;
VARYING vec3 facing;
VARYING vec2 grain;
VARYING vec3 received;

// The studio's pictures hold the square root of a share of this light, as StudioReflection writes them.
const float brightest = 8.0;

void MAIN()
{
    // Between vertices the way to the eye is exact, as long as it is not made a unit long.
    toEye = CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    facing = normalize(NORMAL_MATRIX * NORMAL);
#ifdef METAL
    // A metal gives none of it back.
    received = vec3(0.0);
#else
    vec3 folded = facing / (abs(facing.x) + abs(facing.y) + abs(facing.z));
    vec2 at = folded.y >= 0.0 ? folded.xz : (1.0 - abs(folded.zx)) * vec2(folded.x >= 0.0 ? 1.0 : -1.0, folded.z >= 0.0 ? 1.0 : -1.0);
    received = textureLod(ambience, at * 0.5 + 0.5, 0.0).rgb;
    received *= received * brightest;
#endif
    grain = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
