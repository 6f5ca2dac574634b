Soil: Bremar clay loam
Soil name  :Bremar clay loam | SNAM : name
Hydrologic group       :C | HYDGRP : A, B, C or D
Rooting depth              :     1550.00 | SOL_ZMX : deepest roots, mm
Anion exclusion                                   :0.400 | ANION_EXCL : fraction of the pores closed to anions
Cracks                          :0.450 | SOL_CRK : largest crack volume, fraction of the soil
Layer                                 1           2           3           4
SOL_Z      bottom, mm     :      220.00      560.00     1000.00     1550.00
SOL_BD     density, Mg/m3 :        1.30        1.40        1.48        1.58
SOL_AWC    water, mm/mm   :        0.18        0.16        0.15        0.13
SOL_K      sat. K, mm/h   :        9.00        5.00        3.00        2.20
SOL_CBN    org. carbon, % :        2.60        1.10        0.40        0.15
SOL_CLAY   clay, %        :       32.00       38.00       36.00       31.00
SOL_SILT   silt, %        :       41.00       38.00       38.00       40.00
SOL_SAND   sand, %        :       27.00       24.00       26.00       29.00
SOL_ROCK   rock, %        :        2.00        2.00        4.00        7.00
SOL_ALB    albedo         :        0.11
USLE_K     erodibility    :        0.27
SOL_EC     salinity, dS/m :        0.00        0.00        0.00        0.00
SOL_CAL    carbonate, %   :        0.60        2.40        5.40        8.40
SOL_PH     pH             :        6.60        6.90        7.40        7.90
