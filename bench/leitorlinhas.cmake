brevanton_bench(leitorlinhas_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/leitorlinhas_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS platform_text Qt6::Widgets)
