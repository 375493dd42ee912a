#include "core/shell/input_tips.h"

#include <utility>

#include "core/shell/main_window_control_names.h"

namespace tessavir {

void describeMainWindowInputs(Form& form) {
    using namespace main_ctl;
    const std::pair<ControlName, const char*> tips[] = {
        {长, "盒长：盒子成品的长度，单位 mm，须大于 0"},
        {宽, "盒宽：盒子成品的宽度，单位 mm，须大于 0"},
        {高, "盒高：盒子成品的高度，单位 mm，须大于 0"},
        {插舌, "插舌高度，单位 mm，0 或以上"},
        {内舌, "防尘内舌高度，单位 mm，0 或以上"},
        {粘位, "糊盒粘口的宽度，单位 mm，0 或以上"},
        {锁舌, "锁舌高度（挂盒、提手盒、手提袋为顶高，纸巾盒为侧高），单位 mm，0 表示没有锁舌"},
        {底高, "扣底或袋底的高度，单位 mm，0 或以上"},
        {展开长, "展开长：摊平后外轮廓的长，单位 mm；按展开尺寸拼版时须大于 0"},
        {展开宽, "展开宽：摊平后外轮廓的宽，单位 mm；按展开尺寸拼版时须大于 0"},
        {横拼数, "沿纸张长度方向并排的个数，整数，至少 1"},
        {竖拼数, "沿纸张宽度方向的排数，整数，至少 1"},
        {横间距, "拼版物件成品间的横向间距，单位 mm，0 或以上"},
        {竖间距, "拼版物件成品间的纵向间距，单位 mm，0 或以上"},
        {咬口, "预留咬口：印刷机咬口尺寸，单位 mm，0 或以上"},
        {修边, "预留白位：拼版后成品边与纸张边的尺寸，单位 mm，按钮最少减到 3"},
        {卷筒宽, "卷筒纸的宽度或纸张的长边，单位 mm；手工拼版时可改写卷筒宽"},
        {卷筒长, "卷筒纸每段的长度或纸张的短边，单位 mm"},
    };
    for (const auto& [name, tip] : tips)
        if (Control* c = form.find(name)) c->tooltip = tip;
}

}  // namespace tessavir
