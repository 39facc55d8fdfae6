brevanton_bench(ncm_antecipacao_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ncm_antecipacao_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS zelmonte_lib)
