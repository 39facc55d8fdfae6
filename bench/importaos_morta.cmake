brevanton_bench(importaos_morta_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/importaos_morta_bench.cpp LIBS brevanton_app)
