// The cheap Gaussian blur: pass 0 downsamples with four bilinear taps, passes 1
// and 2 blur vertically and horizontally with seven taps. "_Parameter".x is the
// tap spacing in texels; "_MainTex_TexelSize" is (1 / width, 1 / height, width,
// height) of the source.
@pass
blend off
zwrite off
ztest always
cull off
@vertex
out vec2 v_uv;
void main()
{
    gl_Position = tav_MatrixMVP * vec4(tav_Position, 1.0);
    v_uv = tav_Uv;
}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Parameter;
in vec2 v_uv;
out vec4 fragColor;
void main()
{
    vec2 t = _MainTex_TexelSize.xy * 0.5;
    fragColor = 0.25 * (texture(_MainTex, v_uv + vec2(t.x, t.y)) + texture(_MainTex, v_uv + vec2(-t.x, t.y)) +
                        texture(_MainTex, v_uv + vec2(t.x, -t.y)) + texture(_MainTex, v_uv + vec2(-t.x, -t.y)));
}
@pass
blend off
zwrite off
ztest always
cull off
@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Parameter;
in vec2 v_uv;
out vec4 fragColor;
void main()
{
    const float w[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
    vec2 step = vec2(0.0, _MainTex_TexelSize.y * _Parameter.x);
    vec4 c = texture(_MainTex, v_uv) * w[0];
    for (int i = 1; i < 4; ++i) {
        c += texture(_MainTex, v_uv + step * float(i)) * w[i];
        c += texture(_MainTex, v_uv - step * float(i)) * w[i];
    }
    fragColor = c;
}
@pass
blend off
zwrite off
ztest always
cull off
@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Parameter;
in vec2 v_uv;
out vec4 fragColor;
void main()
{
    const float w[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
    vec2 step = vec2(_MainTex_TexelSize.x * _Parameter.x, 0.0);
    vec4 c = texture(_MainTex, v_uv) * w[0];
    for (int i = 1; i < 4; ++i) {
        c += texture(_MainTex, v_uv + step * float(i)) * w[i];
        c += texture(_MainTex, v_uv - step * float(i)) * w[i];
    }
    fragColor = c;
}
