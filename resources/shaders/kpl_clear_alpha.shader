// Writes "_Alpha" into the alpha channel of everything it covers; colour stays.
queue 3000
blend off
zwrite off
ztest always
cull off
colormask a
@vertex
void main()
{
    gl_Position = tav_MatrixMVP * vec4(tav_Position, 1.0);
}
@fragment
uniform float _Alpha;
out vec4 fragColor;
void main()
{
    fragColor = vec4(0.0, 0.0, 0.0, _Alpha);
}
