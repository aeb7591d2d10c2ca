// Lays its mesh flat along the sun's rays. For the ground that changes nothing; anything else becomes its
// own shadow, drawn as darker turf, which unlike a translucent one does not deepen where it overlaps itself.
VARYING vec2 place;
VARYING vec3 tint;

void MAIN()
{
    place = VERTEX.xz - sun.xz * VERTEX.y / sun.y;
    tint = mix(vec3(0.5, 0.57, 0.62), COLOR.rgb, shading);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(place.x, 0.02 * (1.0 - shading), place.y, 1.0);
}
