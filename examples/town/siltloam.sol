Soil: Aldwen silt loam
Soil name  :Aldwen silt loam | SNAM : name
Hydrologic group       :C | HYDGRP : A, B, C or D
Rooting depth              :     1800.00 | SOL_ZMX : deepest roots, mm
Anion exclusion                                   :0.400 | ANION_EXCL : fraction of the pores closed to anions
Cracks                          :0.200 | SOL_CRK : largest crack volume, fraction of the soil
Layer                                 1           2           3           4           5
SOL_Z      bottom, mm     :      250.00      520.00      950.00     1400.00     1800.00
SOL_BD     density, Mg/m3 :        1.32        1.38        1.44        1.50        1.56
SOL_AWC    water, mm/mm   :        0.21        0.19        0.18        0.17        0.16
SOL_K      sat. K, mm/h   :       12.00        9.00        7.00        6.00        5.00
SOL_CBN    org. carbon, % :        2.10        1.00        0.45        0.20        0.10
SOL_CLAY   clay, %        :       21.00       27.00       29.00       24.00       20.00
SOL_SILT   silt, %        :       64.00       60.00       56.00       54.00       50.00
SOL_SAND   sand, %        :       15.00       13.00       15.00       22.00       30.00
SOL_ROCK   rock, %        :        1.00        1.00        2.00        4.00        6.00
SOL_ALB    albedo         :        0.13
USLE_K     erodibility    :        0.34
SOL_EC     salinity, dS/m :        0.00        0.00        0.00        0.00        0.00
SOL_CAL    carbonate, %   :        0.50        0.50        1.80        4.80        7.20
SOL_PH     pH             :        6.40        6.50        6.80        7.30        7.70
