// Polished wood, lacquer and brass in the studio's light. What a light probe works out for every pixel is
// looked up here in two small pictures: what the surface mirrors, and what falls on it.
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec2 grain;

vec2 byDirection(vec3 direction)
{
    return vec2(atan(direction.z, direction.x) * 0.15915 + 0.5, 0.5 - asin(clamp(direction.y, -1.0, 1.0)) * 0.31831);
}

void MAIN()
{
    vec3 normal = normalize(facing);
    vec3 toEye = normalize(CAMERA_POSITION - place);
    vec3 painted = texture(painting, grain).rgb * tint;
    vec3 base = painted * painted;
    float edgeOn = 1.0 - max(dot(normal, toEye), 0.0);
    float edgeOn2 = edgeOn * edgeOn;
    float fresnel = specular + (1.0 - specular) * edgeOn2 * edgeOn2 * edgeOn * gloss;
    vec3 mirrored = texture(mirror, byDirection(reflect(-toEye, normal))).rgb;
    vec3 lit = base * (1.0 - metalness) * texture(ambience, byDirection(normal)).rgb
        + mirrored * mix(vec3(fresnel), base, metalness) + glow;
    FRAGCOLOR = vec4(sqrt(min(lit * exposure, vec3(1.0))), 1.0);
}
