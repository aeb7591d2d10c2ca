// Only what the pixels need to look the studio up: where the surface is and which way it faces.
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec2 grain;

void MAIN()
{
    place = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    facing = normalize(NORMAL_MATRIX * NORMAL);
    grain = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
