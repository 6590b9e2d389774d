#!/usr/bin/env python3
"""Draws the account module's pictures (app/mine/assets/images) as SVG."""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'app', 'mine', 'assets', 'images')
FONT = "font-family='Noto Sans CJK SC' font-weight='bold'"


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' viewBox='0 0 {w} {h}'>"
            f"{body}</svg>\n")


def text(x, y, size, fill, s):
    return f"<text x='{x}' y='{y}' font-size='{size}' fill='{fill}' text-anchor='middle' {FONT}>{s}</text>"


def glyph_icon(colour, glyph):
    return svg(82, 82, f"<circle cx='41' cy='41' r='38' fill='{colour}'/>"
                       f"<circle cx='41' cy='41' r='30' fill='none' stroke='#ffffff' stroke-opacity='0.35' stroke-width='3'/>"
                       + text(41, 54, 34, '#ffffff', glyph))


def pill(w, h, fill, label, colour='#ffffff', size=None):
    size = size or int(h * 0.55)
    return svg(w, h, f"<rect width='{w}' height='{h}' rx='{h / 2}' fill='{fill}'/>"
                     + text(w / 2, h / 2 + size * 0.36, size, colour, label))


def coin(size, fill='#FFC83D', edge='#F29A1F'):
    c = size / 2
    return svg(size, size, f"<circle cx='{c}' cy='{c}' r='{c - 1}' fill='{edge}'/>"
                           f"<circle cx='{c}' cy='{c}' r='{c * 0.78}' fill='{fill}'/>"
                           + text(c, c + size * 0.17, size * 0.48, edge, 'Z'))


GRID = {
    'mine_vip': ('#F5A623', '会'), 'mine_medal': ('#23ACF5', '徽'), 'mine_zurmacoins': ('#FF7A45', '币'),
    'mine_smart_life': ('#36CFC9', '智'), 'mine_pending_payment': ('#FF4C58', '付'),
    'mine_bedelivered': ('#FA8C16', '发'), 'mine_pending_receipt': ('#52C41A', '收'),
    'mine_evaluation': ('#EB2F96', '评'), 'mine_refund': ('#8C8C8C', '退'), 'mine_footprint': ('#13C2C2', '足'),
    'mine_shipping_address': ('#2F54EB', '址'), 'mine_coupon': ('#F5222D', '券'), 'mine_my_purse': ('#FAAD14', '钱'),
    'mine_my_courses': ('#722ED1', '课'), 'mine_my_collection': ('#EB2F96', '藏'),
    'mine_participation': ('#1890FF', '参'), 'mine_purchases': ('#FA541C', '购'),
    'mine_message_center': ('#2F54EB', '信'), 'mine_history_record': ('#597EF7', '史'), 'mine_cache': ('#08979C', '存'),
    'mine_feedback': ('#7CB305', '馈'), 'mine_setup': ('#595959', '设'), 'mine_mechanism': ('#C41D7F', '驻'),
    'mine_exit': ('#A8071A', '退'),
}


def pictures():
    out = {}
    for name, (colour, glyph) in GRID.items():
        out[f'mine/{name}.svg'] = glyph_icon(colour, glyph)
    out['icon_HD_homeTop_qr.svg'] = svg(50, 50, "".join(
        [f"<rect x='{x}' y='{y}' width='18' height='18' rx='3' fill='none' stroke='#555555' stroke-width='4'/>"
         f"<rect x='{x + 6}' y='{y + 6}' width='6' height='6' fill='#555555'/>" for x, y in ((2, 2), (30, 2), (2, 30))])
        + "<rect x='30' y='30' width='8' height='8' fill='#555555'/><rect x='40' y='40' width='8' height='8' fill='#555555'/>")
    out['defaultImage.svg'] = svg(88, 88, "<rect width='88' height='88' fill='#F2D8C4'/>"
                                  "<circle cx='44' cy='36' r='18' fill='#FFFFFF'/>"
                                  "<ellipse cx='44' cy='84' rx='30' ry='24' fill='#FFFFFF'/>")
    out['defaultImageCircle.svg'] = svg(100, 100, "<circle cx='50' cy='50' r='46' fill='#E6F4FF' stroke='#BAE0FF' stroke-width='4'/>"
                                        "<path d='M50 26 L57 42 L74 43 L61 54 L65 71 L50 62 L35 71 L39 54 L26 43 L43 42 Z' fill='#BAE0FF'/>")
    out['icon_home_whiteArrow.svg'] = svg(52, 20, "<path d='M14 2 L4 10 L14 18' fill='none' stroke='#ffffff' stroke-width='3' stroke-linecap='round' stroke-linejoin='round'/>")
    # coins
    out['coins/zurmacoins.svg'] = coin(60)
    out['coins/zurmacoins_receive.svg'] = svg(60, 60, "<circle cx='30' cy='30' r='29' fill='#F7B98A'/>"
                                              "<path d='M16 31 L26 41 L45 20' fill='none' stroke='#ffffff' stroke-width='6' stroke-linecap='round' stroke-linejoin='round'/>")
    out['coins/zurmacoins_useable_bg.svg'] = svg(300, 120, "<rect width='300' height='120' rx='24' fill='#FF6B5E' fill-opacity='0.55'/>"
                                                 + text(150, 110, 20, '#FFE7C2', '可用祖尔玛币'))
    out['coins/zurmacoins_useable2.svg'] = svg(300, 120, "<rect width='300' height='120' rx='24' fill='#F77032' fill-opacity='0.55'/>"
                                               + text(150, 110, 20, '#FFE7C2', '可用祖尔玛币'))
    out['coins/zurmacoins_tomorrow_reciver.svg'] = pill(78, 36, '#FF4C58', '明日领', size=20)
    out['coins/zurmacoins_finished.svg'] = pill(160, 52, '#D9D9D9', '已完成', '#8C8C8C', 26)
    out['coins/zurmacoins_go.svg'] = pill(160, 52, '#FF4C58', '去完成', '#ffffff', 26)
    out['coins/signin_success.svg'] = svg(160, 160, "<circle cx='80' cy='80' r='74' fill='#FFF1B8'/>"
                                          "<circle cx='80' cy='80' r='56' fill='#FFC83D' stroke='#F29A1F' stroke-width='8'/>"
                                          "<path d='M52 82 L72 102 L110 62' fill='none' stroke='#ffffff' stroke-width='12' stroke-linecap='round' stroke-linejoin='round'/>")
    # medals
    out['fl_ic_medal_bg.svg'] = svg(750, 300, "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
                                    "<stop offset='0' stop-color='#6FD3FF'/><stop offset='1' stop-color='#20A8F0'/></linearGradient></defs>"
                                    "<rect width='750' height='300' fill='url(#g)'/>"
                                    "<circle cx='80' cy='60' r='40' fill='#ffffff' fill-opacity='0.15'/>"
                                    "<circle cx='680' cy='110' r='70' fill='#ffffff' fill-opacity='0.12'/>"
                                    "<circle cx='400' cy='30' r='22' fill='#ffffff' fill-opacity='0.18'/>")
    out['fl_ic_medal_confirm_mask.svg'] = svg(100, 100, "<rect width='100' height='100' rx='12' fill='#000000' fill-opacity='0.35'/>"
                                              "<path d='M30 52 L45 67 L72 36' fill='none' stroke='#ffffff' stroke-width='8' stroke-linecap='round' stroke-linejoin='round'/>")
    out['fl_ic_medal_wearing.svg'] = pill(100, 50, '#FFB020', '佩戴中', size=24)
    out['fl_ic_medal_confirm.svg'] = pill(162, 62, '#23ACF5', '确认佩戴', size=26)
    out['fl_ic_wear_medal.svg'] = pill(472, 132, '#FFC83D', '佩戴徽章', '#7A3E00', 52)
    return out


def main():
    for name, content in pictures().items():
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(content)
    print(len(pictures()), 'pictures in', os.path.normpath(OUT), file=sys.stderr)


if __name__ == '__main__':
    main()
