// Plain copy of a texture (full-screen blits): texture x main colour.
blend off
zwrite off
ztest always
cull off
@vertex
uniform vec4 _MainTex_ST;
out vec2 v_uv;
void main()
{
    gl_Position = tav_MatrixMVP * vec4(tav_Position, 1.0);
    v_uv = tav_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 fragColor;
void main()
{
    fragColor = texture(_MainTex, v_uv) * _Color;
}
