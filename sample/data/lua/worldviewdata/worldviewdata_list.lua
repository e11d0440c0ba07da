-- The groups of the world map: name, its map table, its field table, its picture below the interface folder.
World_List = {
    {WorldView_Names.Tarn, "Tarn_Maps", "Tarn_Fields", "worldview_interface\\world_tarn.bmp"},
}
