VARYING vec2 place;
VARYING vec3 tint;
VARYING vec3 added;
VARYING float coverage;

void MAIN()
{
    FRAGCOLOR = vec4(texture(picture, place).rgb * tint + added, coverage);
}
