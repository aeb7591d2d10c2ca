// A line painted flat on the turf. Seen from afar along the ground it would come out thinner than a pixel and
// break up, so it is drawn at least about a pixel wide on screen, and as much fainter. NORMAL is the way
// across the line to its edge, level with the ground; the light is the sun's on open ground. What counts is
// the width square to the line as it lies on screen: where the way to the edge runs nearly along the line, a
// long step to the edge still leaves a sliver that misses whole pixels.
VARYING vec2 place;
VARYING vec3 tint;
VARYING vec3 added;
VARYING float coverage;

void MAIN()
{
    vec3 along = normalize(cross(vec3(0.0, 1.0, 0.0), NORMAL));
    vec4 middle = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    vec4 edge = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + NORMAL, 1.0);
    vec4 ahead = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + along, 1.0);
    vec2 onScreen = middle.xy / middle.w;
    vec2 toEdge = (edge.xy / edge.w - onScreen) * viewport * 0.5;
    vec2 way = normalize((ahead.xy / ahead.w - onScreen) * viewport);
    float across = abs(toEdge.x * way.y - toEdge.y * way.x);
    float widening = max(1.0, 0.6 / max(across, 0.001));
    coverage = 1.0 / widening;

    float haze = min(length(CAMERA_POSITION - VERTEX) / 800.0, 0.5);
    vec3 light = vec3(0.66, 0.69, 0.76) + vec3(0.48, 0.44, 0.36) * max(sun.y, 0.0);
    place = UV0;
    tint = COLOR.rgb * light * (1.0 - haze);
    added = vec3(0.72, 0.82, 0.88) * haze;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + NORMAL * widening, 1.0);
}
