/*
 * Decides what an import does with an extract line, going by the code the line carries. A constant
 * table holds one row per source table, with its begin, data and end codes and an action for each.
 * TabelasOrigemZuf() turns the rows into a shared list on first use and pairs data codes with
 * their writers from GravadoresZuf. AcaoDoCodigoZuf() indexes that list by code, so a lookup
 * returns the action together with the source table and the writer, where there is one. Both
 * structures are built once and then only read, and the index points into the list, so the list
 * has to stay unchanged.
 */
#include "imports/zuf/TabelasOrigemZuf.h"

#include "imports/zuf/LinhasZuf.h"

#include <QHash>

namespace {

// One-letter names keep each source table on a single row of kTabelas. In the rows, L as begin
// action goes only with a G data action, while M is used both for tables that have a writer and
// for tables whose data is not imported.
constexpr AcaoLinhaZuf L = AcaoLinhaZuf::Listada;
constexpr AcaoLinhaZuf M = AcaoLinhaZuf::ListadaMarcada;
constexpr AcaoLinhaZuf I = AcaoLinhaZuf::Ignorada;
// Used in two ways: in the data column alone, as in table 9 (M, X, I), where the begin and end
// codes keep their own actions, or in all three columns, as in table 73. It also replaces G when
// no writer is found for the data code.
constexpr AcaoLinhaZuf X = AcaoLinhaZuf::NaoImportada;
// Belongs only in the data column. Begin and end codes are indexed with a null writer, and the
// fallback to X looks at the data action alone, so a G elsewhere would announce a writer that the
// result does not carry.
constexpr AcaoLinhaZuf G = AcaoLinhaZuf::Gravador;

// Holds only plain pointers, integers and enum values, which lets kTabelas be constexpr. The rows
// are filled by position, so changing the order of the fields means changing every row.
struct Linha {
    // Also forms the middle of the three codes: table 1 has 2011, 2012 and 2019, table 100 has
    // 21001, 21002 and 21009. Codes therefore have four digits up to table 99 and five from 100
    // on.
    int numero;
    // Not a key: nome_servidor names both table 32 and table 109. Tell tables apart by number or
    // code.
    const char* nome;
    const char* inicio;
    // With action G this text is also the key of the writer lookup, so it must match the code the
    // writer is registered under.
    const char* dados;
    const char* fim;
    AcaoLinhaZuf aInicio, aDados, aFim;
};

// Number, name, begin, data and end codes, the action on each kind of line.
// A data action G goes to the writer of the data code.
constexpr Linha kTabelas[] = {
    {1, "contribuinte_inscrito", "2011", "2012", "2019", L, G, I},
    {2, "contador", "2021", "2022", "2029", L, G, I},
    {3, "outras_emp_contador", "2031", "2032", "2039", L, G, I},
    {4, "responsavel", "2041", "2042", "2049", L, G, I},
    {5, "outras_emp_resp", "2051", "2052", "2059", L, G, I},
    {6, "estabelecimento_especial", "2061", "2062", "2069", M, G, I},
    {7, "edital_contribuinte", "2071", "2072", "2079", L, G, I},
    {8, "aupd_documento", "2081", "2082", "2089", M, G, I},
    {9, "habilitacao_diferimento", "2091", "2092", "2099", M, X, I},
    {10, "titular_prod_credenc", "2101", "2102", "2109", M, X, I},
    {11, "credenciado", "2111", "2112", "2119", M, X, I},
    {12, "aidf", "2121", "2122", "2129", L, G, I},
    {13, "aidf_documento", "2131", "2132", "2139", L, G, I},
    {14, "aidf_historico", "2141", "2142", "2149", L, G, I},
    {15, "aidf_documento_historico", "2151", "2152", "2159", L, G, I},
    {16, "cpt", "2161", "2162", "2169", M, G, I},
    {17, "contribuinte_credenciado_ecf", "2171", "2172", "2179", M, G, I},
    {18, "equipamento_ecf", "2181", "2182", "2189", L, G, I},
    {19, "contribuinte_equip_ecf", "2191", "2192", "2199", L, G, I},
    {20, "atestado_interv_ecf", "2201", "2202", "2209", L, G, I},
    {21, "atend_equip_ecf", "2211", "2212", "2219", M, G, I},
    {22, "classe_equip_ecf", "2221", "2222", "2229", L, G, I},
    {23, "marca_equip_ecf", "2231", "2232", "2239", L, G, I},
    {24, "versao_tipo_equip_ecf", "2241", "2242", "2249", L, G, I},
    {25, "modelo_equip_ecf", "2251", "2252", "2259", L, G, I},
    {26, "cons_arrec_porte_inspet_subseg", "2261", "2262", "2269", L, G, I},
    {27, "auto_infracao", "2271", "2272", "2279", M, G, I},
    {28, "auto_auditor", "2281", "2282", "2289", M, X, I},
    {29, "auto_divida_ativa", "2291", "2292", "2299", M, X, I},
    {30, "auto_fluxo", "2301", "2302", "2309", M, X, I},
    {31, "auto_parcelamento", "2311", "2312", "2319", M, G, I},
    {32, "nome_servidor", "2321", "2322", "2329", M, G, I},
    {33, "terceiro", "2331", "2332", "2339", M, X, I},
    {34, "debito_auto", "2341", "2342", "2349", M, X, I},
    {35, "debito_auto_ocorrencia", "2351", "2352", "2359", M, X, I},
    {36, "detalhe_fiscalizacao_auto_infracao", "2361", "2362", "2369", M, X, I},
    {37, "fase_auto", "2371", "2372", "2379", M, X, I},
    {38, "hist_auto_fluxo", "2381", "2382", "2389", M, X, I},
    {39, "hist_auto_infracao", "2391", "2392", "2399", M, X, I},
    {40, "hist_debito_auto", "2401", "2402", "2409", M, X, I},
    {41, "hist_debito_auto_ocorrencia", "2411", "2412", "2419", M, X, I},
    {42, "hist_ocorrencia_parcelamento", "2421", "2422", "2429", M, G, I},
    {43, "motivo_suspensao_exigibilidade", "2431", "2432", "2439", M, G, I},
    {44, "natureza_pagamento", "2441", "2442", "2449", M, X, I},
    {45, "origem_pagamento", "2451", "2452", "2459", M, X, I},
    {46, "pagamento_auto_debito", "2461", "2462", "2469", M, X, I},
    {47, "parcelamento", "2471", "2472", "2479", M, G, I},
    {48, "parcelamento_pagamento", "2481", "2482", "2489", M, G, I},
    {49, "parcelamento_parcela", "2491", "2492", "2499", M, G, I},
    {50, "pauta", "2501", "2502", "2509", M, X, I},
    {51, "pauta_auto", "2511", "2512", "2519", M, X, I},
    {52, "pauta_participacao", "2521", "2522", "2529", M, X, I},
    {53, "recurso_auto_distribuido", "2531", "2532", "2539", M, G, I},
    {54, "situacao_auto", "2541", "2542", "2549", M, G, I},
    {55, "situacao_julgamento", "2551", "2552", "2559", M, X, I},
    {56, "situacao_parcelamento", "2561", "2562", "2569", M, X, I},
    {57, "tipo_auto", "2571", "2572", "2579", M, X, I},
    {58, "tipo_pagamento_parcela", "2581", "2582", "2589", M, X, I},
    {59, "valor_fixo_parcelamento", "2591", "2592", "2599", M, X, I},
    {60, "hist_auto_auditor", "2601", "2602", "2609", M, X, I},
    {61, "unidade", "2611", "2612", "2619", M, X, I},
    {62, "dados_infracao", "2621", "2622", "2629", M, X, I},
    {63, "julgamento_auto", "2631", "2632", "2639", M, X, I},
    {64, "julgamento", "2641", "2642", "2649", M, X, I},
    {65, "dados_parcelamento", "2651", "2652", "2659", M, X, I},
    {66, "subgrupo_infracao", "2661", "2662", "2669", M, X, I},
    {67, "grupo_infracao", "2671", "2672", "2679", M, X, I},
    {68, "cons_contrib_grupo_receita", "2681", "2682", "2689", L, G, I},
    {69, "cons_contrib_receita", "2691", "2692", "2699", L, G, I},
    {70, "cons_arrecadacao_contrib_pgm", "2701", "2702", "2709", L, G, I},
    {71, "dae_historico", "2711", "2712", "2719", L, G, I},
    {72, "dae", "2721", "2722", "2729", L, G, I},
    {73, "dme", "2731", "2732", "2739", X, X, X},
    {74, "dme_anexo", "2741", "2742", "2749", X, X, X},
    {75, "dmd", "2751", "2752", "2759", X, X, X},
    {76, "dmd_entrada_saida", "2761", "2762", "2769", X, X, X},
    {77, "dmd_cons", "2771", "2772", "2779", X, X, X},
    {78, "dmd_entrada_saida_cons", "2781", "2782", "2789", X, X, X},
    {79, "dma_anexo", "2791", "2792", "2799", X, X, X},
    {80, "dma_anexo_cons", "2801", "2802", "2809", X, X, X},
    {81, "dma_apuracao", "2811", "2812", "2819", X, X, X},
    {82, "dma_apuracao_cons", "2821", "2822", "2829", X, X, X},
    {83, "dma_estoque", "2831", "2832", "2839", X, X, X},
    {84, "dma_estoque_cons", "2841", "2842", "2849", X, X, X},
    {85, "dma_val_dedutiveis", "2851", "2852", "2859", X, X, X},
    {86, "dma_val_dedutiveis_cons", "2861", "2862", "2869", X, X, X},
    {87, "dma_entrada_saida", "2871", "2872", "2879", X, X, X},
    {88, "dma_entrada_saida_cons", "2881", "2882", "2889", X, X, X},
    {89, "dma_entrada_sinief", "2891", "2892", "2899", X, X, X},
    {90, "dma_entrada_sinief_cons", "2901", "2902", "2909", X, X, X},
    {91, "dma_saida_sinief", "2911", "2912", "2919", X, X, X},
    {92, "dma_saida_sinief_cons", "2921", "2922", "2929", X, X, X},
    {93, "dma", "2931", "2932", "2939", X, X, X},
    {94, "dma_cons", "2941", "2942", "2949", X, X, X},
    {95, "dma_responsavel", "2951", "2952", "2959", X, X, X},
    {96, "dma_credito_fisc_div_cons", "2961", "2962", "2969", X, X, X},
    {97, "dma_credito_fiscal_diversos", "2971", "2972", "2979", X, X, X},
    {98, "gia_st", "2981", "2982", "2989", X, X, X},
    {99, "gia_st_anexo_devolucao", "2991", "2992", "2999", X, X, X},
    {100, "gia_st_anexo_ressarcimento", "21001", "21002", "21009", X, X, X},
    {101, "gia_st_anexo_transferencia", "21011", "21012", "21019", X, X, X},
    {102, "gia_st_declarante", "21021", "21022", "21029", X, X, X},
    {103, "gia_st_vencimento", "21031", "21032", "21039", X, X, X},
    {104, "sugestao_fiscal", "21041", "21042", "21049", X, X, X},
    {105, "result_fiscalizacao", "21051", "21052", "21059", X, X, X},
    {106, "roteiro_aud_realiz", "21061", "21062", "21069", X, X, X},
    {107, "criterio_aplicado", "21071", "21072", "21079", X, X, X},
    {108, "sugestao_plan_fiscal", "21081", "21082", "21089", X, X, X},
    {109, "nome_servidor", "21091", "21092", "21099", X, X, X},
    {110, "roteiro_sugerido_plan", "21101", "21102", "21109", X, X, X},
    {111, "ordem_servico_auditor", "21111", "21112", "21119", X, X, X},
    {112, "roteiro_aud", "21121", "21122", "21129", X, X, X},
    {113, "ordem_servico", "21131", "21132", "21139", X, X, X},
    {114, "icms_normal", "21141", "21142", "21149", L, G, I},
    {115, "icms_antecipacao", "21151", "21152", "21159", L, G, I},
    {116, "icms_retencao", "21161", "21162", "21169", X, X, X},
    {117, "icms_importacao", "21171", "21172", "21179", X, X, X},
    {118, "icms_diferimento", "21181", "21182", "21189", X, X, X},
    {119, "infracao", "21191", "21192", "21199", X, X, X},
    {120, "contribuinte_import_export", "21201", "21202", "21209", X, X, X},
    {121, "importacao_exportacao", "21211", "21212", "21219", X, X, X},
    {122, "municipio", "21221", "21222", "21229", X, X, X},
    {123, "unidade_federacao", "21231", "21232", "21239", X, X, X},
    {124, "dma_tip_detalhe", "21241", "21242", "21249", X, X, X},
};

}  // namespace

// The list is in the order of kTabelas. Callers share one object that lives until the program
// ends, so pointers to its elements may be kept. C++ guarantees that the initialisation runs once
// even if two threads make the first call together.
const std::vector<TabelaOrigemZuf>& TabelasOrigemZuf() {
    static const std::vector<TabelaOrigemZuf> tabelas = [] {
        std::vector<TabelaOrigemZuf> v;
        for (const Linha& l : kTabelas) {
            // The writer is looked up only for G rows; the others keep a null pointer, whatever
            // their data code.
            const GravadorZuf* g = l.aDados == G ? GravadorZufDoCodigo(QString::fromLatin1(l.dados)) : nullptr;
            // The data action is derived from the lookup and not copied, so G in the list always
            // comes with a non-null writer. For table 1, 2012 stays G if its writer is found;
            // otherwise it becomes X, while 2011 and 2019 keep L and I.
            v.push_back({l.numero, l.nome, l.inicio, l.dados, l.fim, l.aInicio, g ? G : X, l.aFim, g});
        }
        return v;
    }();
    return tabelas;
}

// Matches the whole code, never a prefix: 2101 opens table 10, yet it is also the start of 21011,
// which opens table 101.
AcaoCodigoZuf AcaoDoCodigoZuf(QStringView codigo) {
    static const QHash<QString, AcaoCodigoZuf> porCodigo = [] {
        QHash<QString, AcaoCodigoZuf> h;
        // The header code belongs to no source table, so its table and writer are null; callers
        // must test the table pointer before using it.
        h.insert(QStringLiteral("1000"), AcaoCodigoZuf{AcaoLinhaZuf::Cabecalho, nullptr, nullptr});
        // The loop variable has to be a reference, because its address is stored in the index.
        // With a copy, the stored pointers would dangle after each pass.
        for (const TabelaOrigemZuf& t : TabelasOrigemZuf()) {
            h.insert(QString::fromLatin1(t.codigoInicio), AcaoCodigoZuf{t.inicio, &t, nullptr});
            // Only the data code carries the writer, which is null when the action is not G.
            h.insert(QString::fromLatin1(t.codigoDados), AcaoCodigoZuf{t.dados, &t, t.gravador});
            h.insert(QString::fromLatin1(t.codigoFim), AcaoCodigoZuf{t.fim, &t, nullptr});
        }
        return h;
    }();
    // A refused code gets the same default result as an unknown one, so callers cannot tell the
    // two apart.
    if (!CodigoZufAceito(codigo)) return {};
    // For a missing key, QHash::value returns a default-constructed entry and adds nothing to the
    // index. So 2012 gives table 1's data entry, while 2013, which is in no row, gives the
    // default.
    return porCodigo.value(codigo.toString());
}
