brevanton_bench(lumarquete_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/lumarquete_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS lumarquete brevanton_app)
