// The toolkit's surface: texture x main colour x vertex colour, tinted by the mask
// colour (blurred backgrounds) and the alpha colour (pressed looks), faded by
// "_transparency" (0 opaque, 1 invisible). Without a main texture it samples none.
queue 3000
batch
untextured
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
#ifndef TAV_UNTEXTURED
uniform sampler2D _MainTex;
#endif
uniform vec4 _Color;
uniform vec4 _alphaColor;
uniform vec4 _maskColor;
uniform float _maskColorWeight;
uniform float _transparency;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main()
{
#ifdef TAV_UNTEXTURED
    vec4 c = _Color * v_color;
#else
    vec4 c = texture(_MainTex, v_uv) * _Color * v_color;
#endif
    c.rgb = mix(c.rgb, _maskColor.rgb, clamp(_maskColorWeight, 0.0, 1.0));
    c.rgb = mix(c.rgb, _alphaColor.rgb, clamp(_alphaColor.a, 0.0, 1.0));
    c.a *= clamp(1.0 - _transparency, 0.0, 1.0);
    fragColor = c;
}
