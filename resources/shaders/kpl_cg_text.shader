// Text: the glyph sheet's alpha shapes the letters; colour from the main colour
// and the vertex colours; "_transparency" fades it.
queue 3000
batch
blend alpha
zwrite off
ztest lequal
cull off
@vertex
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec4 v_color;
void main()
{
    gl_Position = tav_MatrixMVP * vec4(tav_Position, 1.0);
    v_uv = tav_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = tav_Color;
}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _transparency;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main()
{
    vec4 c = _Color * v_color;
    c.a *= texture(_MainTex, v_uv).a * clamp(1.0 - _transparency, 0.0, 1.0);
    fragColor = c;
}
