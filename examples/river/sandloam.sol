Soil: Corvel sandy
Soil name  :Corvel sandy     | SNAM : name
Hydrologic group       :A | HYDGRP : A, B, C or D
Rooting depth              :     1500.00 | SOL_ZMX : deepest roots, mm
Anion exclusion                                   :0.400 | ANION_EXCL : fraction of the pores closed to anions
Cracks                          :0.050 | SOL_CRK : largest crack volume, fraction of the soil
Layer                                 1           2           3           4
SOL_Z      bottom, mm     :      200.00      480.00      900.00     1500.00
SOL_BD     density, Mg/m3 :        1.42        1.50        1.56        1.60
SOL_AWC    water, mm/mm   :        0.14        0.13        0.10        0.08
SOL_K      sat. K, mm/h   :       65.00       52.00       80.00      110.00
SOL_CBN    org. carbon, % :        1.40        0.60        0.25        0.10
SOL_CLAY   clay, %        :       10.00       12.00        8.00        5.00
SOL_SILT   silt, %        :       26.00       24.00       17.00       11.00
SOL_SAND   sand, %        :       64.00       64.00       75.00       84.00
SOL_ROCK   rock, %        :        4.00        6.00       10.00       15.00
SOL_ALB    albedo         :        0.17
USLE_K     erodibility    :        0.22
SOL_EC     salinity, dS/m :        0.00        0.00        0.00        0.00
SOL_CAL    carbonate, %   :        0.50        0.50        0.50        0.60
SOL_PH     pH             :        6.00        6.10        6.30        6.60
