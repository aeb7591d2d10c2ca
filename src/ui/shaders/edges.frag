#version 440

// Shows a picture and softens the steps along its edges: where a pixel differs from those around it, it takes
// the mean of three samples around it, and an even surface stays as sharp as it was drawn. The samples lie at
// the corners of a triangle, each 0.87 of a pixel away, between pixels, so that together they weigh the pixel
// and its neighbours on every side, and find an edge of any direction; a step of a stretched picture then fades
// over about two pixels. Four samples at the corners looked the same, and each sample is a good part of the
// pass.
//
// Built with OPAQUE, it draws where the picture is opaque, and so are the pixels that it reads around each:
// there no ground shows, and it need not be read.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // How far the samples lie: 0.87 of a pixel of the picture, in its coordinates.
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
    // Where edges.vert lays the pass out: the holder's size, what the filter draws, the ellipse in which the
    // picture is opaque, in how many rectangles it is drawn, and whether this pass draws around them.
    vec2 extent;
    vec4 filtered;
    vec4 opaque;
    float slabs;
    float ring;
};

layout(binding = 1) uniform sampler2D source;
#ifndef OPAQUE
layout(binding = 2) uniform sampler2D ground;
#endif

float brightness(vec4 colour)
{
    return dot(colour.rgb, vec3(0.299, 0.587, 0.114)) + 0.25 * colour.a;
}

void main()
{
    vec2 inBand = sourceArea.xy + qt_TexCoord0 * sourceArea.zw;
    vec2 at = vec2(inBand.x, mix(inBand.y, 1.0 - inBand.y, upsideDown));
    vec4 centre = texture(source, at);
    vec4 a = texture(source, at + reach * vec2(0.0, -1.0));
    vec4 b = texture(source, at + reach * vec2(0.866, 0.5));
    vec4 c = texture(source, at + reach * vec2(-0.866, 0.5));
    float here = brightness(centre);
    float contrast = max(max(abs(brightness(a) - here), abs(brightness(b) - here)), abs(brightness(c) - here));
    vec4 picture = mix(centre, (a + b + c) * (1.0 / 3.0), smoothstep(0.04, 0.2, contrast));
#ifdef OPAQUE
    fragColor = vec4(picture.rgb, 1.0);
#else
    vec4 under = grounded * texture(ground, groundArea.xy + qt_TexCoord0 * groundArea.zw);
    fragColor = (under + fade * (picture - picture.a * under)) * qt_Opacity;
#endif
}
