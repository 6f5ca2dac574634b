Soil: Dunrow hill loam
Soil name  :Dunrow hill loam | SNAM : name
Hydrologic group       :B | HYDGRP : A, B, C or D
Rooting depth              :     1300.00 | SOL_ZMX : deepest roots, mm
Anion exclusion                                   :0.400 | ANION_EXCL : fraction of the pores closed to anions
Cracks                          :0.100 | SOL_CRK : largest crack volume, fraction of the soil
Layer                                 1           2           3           4           5
SOL_Z      bottom, mm     :      120.00      380.00      720.00     1050.00     1300.00
SOL_BD     density, Mg/m3 :        1.12        1.30        1.42        1.50        1.58
SOL_AWC    water, mm/mm   :        0.19        0.17        0.15        0.12        0.10
SOL_K      sat. K, mm/h   :       42.00       30.00       20.00       14.00        9.00
SOL_CBN    org. carbon, % :        3.80        1.40        0.55        0.25        0.10
SOL_CLAY   clay, %        :       16.00       18.00       22.00       19.00       15.00
SOL_SILT   silt, %        :       42.00       41.00       38.00       35.00       32.00
SOL_SAND   sand, %        :       42.00       41.00       40.00       46.00       53.00
SOL_ROCK   rock, %        :        8.00       12.00       18.00       28.00       40.00
SOL_ALB    albedo         :        0.12
USLE_K     erodibility    :        0.26
SOL_EC     salinity, dS/m :        0.00        0.00        0.00        0.00        0.00
SOL_CAL    carbonate, %   :        0.50        0.50        0.50        0.50        0.50
SOL_PH     pH             :        5.40        5.30        5.50        5.80        6.10
