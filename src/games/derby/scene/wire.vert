// A rail or post drawn as a thin tube about its axis. Where it would come out thinner than about a pixel and a
// half, it is drawn that wide and as much fainter, so that a far fence stays a smooth, unbroken line without
// multisampling. NORMAL is the way out from the axis, as long as the tube's radius.
VARYING vec2 place;
VARYING vec3 tint;
VARYING vec3 added;
VARYING float coverage;

void MAIN()
{
    vec3 normal = normalize(NORMAL);
    vec3 toEye = CAMERA_POSITION - VERTEX;
    float distance = length(toEye);
    float haze = min(distance / 800.0, 0.5);
    toEye = toEye / distance;

    float widest = 0.75 * pixelSpread * distance;
    float radius = length(NORMAL);
    coverage = min(1.0, radius / widest);

    vec3 light = mix(vec3(0.42, 0.43, 0.36), vec3(0.66, 0.69, 0.76), normal.y * 0.5 + 0.5)
        + vec3(0.48, 0.44, 0.36) * max(dot(normal, sun), 0.0) + 0.16 * max(dot(normal, toEye), 0.0);

    place = UV0;
    tint = COLOR.rgb * light * (1.0 - haze);
    added = vec3(0.72, 0.82, 0.88) * haze;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + normal * max(radius, widest), 1.0);
}
