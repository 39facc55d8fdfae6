brevanton_bench(importaos_denovo_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/importaos_denovo_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
