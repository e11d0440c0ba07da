-- Where the waykeepers send travellers, and the maps whose service mark is not in their middle.
TulveMoveMapServiceList = {["tarnwick.rsw"] = {"tarn_field.rsw", "tarn_cave.rsw"}}
TulveMiniMapPosList = {}
