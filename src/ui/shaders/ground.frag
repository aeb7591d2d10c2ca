#version 440

// Shows a part of a picture: `area` of it, in its coordinates.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 area;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    fragColor = texture(source, area.xy + qt_TexCoord0 * area.zw) * qt_Opacity;
}
