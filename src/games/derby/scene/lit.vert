// Sun, sky and haze are worked out for each vertex, which leaves a software renderer little to do per pixel.
VARYING vec2 place;
VARYING vec3 tint;
VARYING vec3 added;

void MAIN()
{
    vec3 normal = normalize(NORMAL);
    vec3 toEye = CAMERA_POSITION - VERTEX;
    float haze = min(length(toEye) / 800.0, 0.5);
    toEye = normalize(toEye);

    vec3 light = mix(vec3(0.42, 0.43, 0.36), vec3(0.66, 0.69, 0.76), normal.y * 0.5 + 0.5)
        + vec3(0.48, 0.44, 0.36) * max(dot(normal, sun), 0.0) + 0.16 * max(dot(normal, toEye), 0.0);
    float sheen = COLOR.a * 0.2 * pow(max(dot(normal, normalize(sun + toEye)), 0.0), 14.0);

    place = UV0;
    tint = mix(vec3(1.0), COLOR.rgb * light * (1.0 - haze), shading);
    added = shading * (vec3(sheen) + vec3(0.72, 0.82, 0.88) * haze);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
