// A line painted flat on the turf. Seen from afar along the ground it would come out thinner than a pixel and
// break up, so it is drawn at least about a pixel wide on screen, and as much fainter. NORMAL is the way
// across the line to its edge; the light is the sun's on open ground.
VARYING vec2 place;
VARYING vec3 tint;
VARYING vec3 added;
VARYING float coverage;

void MAIN()
{
    vec4 middle = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    vec4 edge = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + NORMAL, 1.0);
    float across = length((edge.xy / edge.w - middle.xy / middle.w) * viewport * 0.5);
    float widening = max(1.0, 0.6 / max(across, 0.001));
    coverage = 1.0 / widening;

    float haze = min(length(CAMERA_POSITION - VERTEX) / 800.0, 0.5);
    vec3 light = vec3(0.66, 0.69, 0.76) + vec3(0.48, 0.44, 0.36) * max(sun.y, 0.0);
    place = UV0;
    tint = COLOR.rgb * light * (1.0 - haze);
    added = vec3(0.72, 0.82, 0.88) * haze;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + NORMAL * widening, 1.0);
}
