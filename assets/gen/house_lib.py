"""The house service's pictures over the stage: banner, interstitial card, video, rating prompt.

They are not the game's clips: the service adds them to the stage's overlay, above the root.
"""

VIDEO_FRAMES = 150  # five seconds at 30 frames a second


def symbols(sym, child):
    sym("HouseBanner")
    sym("HouseBannerStandard")  # the standard size: narrower, its words as large
    sym("HouseClose")
    sym("HouseInterstitial", children=[child("close_btn", "HouseClose", x=740, y=16)])
    # The service ends the video on its last frame; the stop keeps a video shown by anything else there.
    sym("HouseVideo", VIDEO_FRAMES, stops=[VIDEO_FRAMES], children=[
        child("key", "HouseVideoKey", x=120, y=250,
              keys=[{"frame": 1, "x": 120}, {"frame": 120, "x": 560}, {"frame": VIDEO_FRAMES, "x": 560}]),
        child("bar", "HouseProgress", x=40, y=446, scaleX=0.0,
              keys=[{"frame": 1, "scaleX": 0.0}, {"frame": VIDEO_FRAMES, "scaleX": 1.0}]),
        child("close_btn", "HouseClose", x=740, y=16),
    ])
    sym("HouseVideoKey")
    sym("HouseProgress")
    buttons = [("rate_btn", 188), ("later_btn", 332), ("never_btn", 476)]
    sym("HouseRatingPrompt", children=[
        child("title", "HouseTitleText", x=200, y=176),
        child("message", "HouseMessageText", x=200, y=222),
        *[child(name, "HouseButton", x=x, y=300) for name, x in buttons],
    ])
    sym("HouseButton", children=[child("label", "HouseButtonText")])
    sym("HouseTitleText")
    sym("HouseMessageText")
    sym("HouseButtonText")
