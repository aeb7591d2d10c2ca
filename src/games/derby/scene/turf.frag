VARYING vec2 place;
VARYING vec3 tint;

void MAIN()
{
    float mowing = clamp((abs(fract(place.x / 12.0) - 0.5) - 0.25) * 3.0, -0.05, 0.05);
    FRAGCOLOR = vec4(texture(picture, place / 5.0).rgb * tint * (1.0 + mowing), 1.0);
}
