-- The emotions in the order of the emotion window: {emotion number, its word or the message that holds the word}.
-- Action n of the emotion sprite shows emotion n.
EmotionList = {
    {0, 544}, {1, 545}, {2, 546}, {3, 547}, {4, 549}, {5, 550}, {6, 551}, {7, 552}, {8, 553}, {9, 554},
    {10, "/scissors"}, {11, "/rock"}, {12, "/paper"}, {14, 548}, {15, 555}, {16, 556}, {17, 557}, {18, 558},
    {19, 559}, {20, 560}, {21, 561}, {22, 562}, {23, 563}, {24, 564}, {25, 565}, {26, 566}, {27, 567}, {28, 568},
    {29, 569}, {30, 570}, {31, 571}, {32, 572}, {33, 573}, {58, 951},
}
