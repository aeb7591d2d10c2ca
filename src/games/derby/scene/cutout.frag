VARYING vec2 place;
VARYING vec3 tint;
VARYING vec3 added;

void MAIN()
{
    vec4 texel = texture(picture, place);
    if (texel.a < 0.5)
        discard;
    FRAGCOLOR = vec4(texel.rgb / texel.a * tint + added, 1.0);
}
