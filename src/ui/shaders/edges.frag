#version 440

// Shows a picture and softens the steps along its edges: where a pixel differs from those around it, it takes
// the mean of four samples at its corners, and an even surface stays as sharp as it was drawn. Each corner
// sample lies three quarters of a pixel away on both axes, between four pixels, so that together they weigh
// the pixel and its eight neighbours; a step of a stretched picture then fades over about two pixels.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // How far the corner samples lie: three quarters of a pixel of the picture, in its coordinates.
    vec2 reach;
    // 1 where the picture lies upside down, as a 3D view's does on OpenGL.
    float upsideDown;
    // The band of the picture that is drawn.
    vec4 sourceArea;
    // 1 where the picture is drawn over `ground`, which covers `groundArea` of it, and how far it is shown
    // over it.
    float grounded;
    float fade;
    vec4 groundArea;
};

layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D ground;

float brightness(vec4 colour)
{
    return dot(colour.rgb, vec3(0.299, 0.587, 0.114)) + 0.25 * colour.a;
}

void main()
{
    vec2 inBand = sourceArea.xy + qt_TexCoord0 * sourceArea.zw;
    vec2 at = vec2(inBand.x, mix(inBand.y, 1.0 - inBand.y, upsideDown));
    vec4 centre = texture(source, at);
    vec4 a = texture(source, at + vec2(-reach.x, -reach.y));
    vec4 b = texture(source, at + vec2(reach.x, -reach.y));
    vec4 c = texture(source, at + vec2(-reach.x, reach.y));
    vec4 d = texture(source, at + vec2(reach.x, reach.y));
    float here = brightness(centre);
    float contrast = max(max(abs(brightness(a) - here), abs(brightness(b) - here)),
                         max(abs(brightness(c) - here), abs(brightness(d) - here)));
    vec4 picture = mix(centre, 0.25 * (a + b + c + d), smoothstep(0.04, 0.2, contrast));
    vec4 under = grounded * texture(ground, groundArea.xy + qt_TexCoord0 * groundArea.zw);
    fragColor = (under + fade * (picture - picture.a * under)) * qt_Opacity;
}
