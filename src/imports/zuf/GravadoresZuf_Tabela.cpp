/*
 * Builds the fixed table that tells, for each data record code, which target table gets a row and
 * which field feeds which column. Small builders put the entries together: T and N make one
 * column, the Campos functions and Meses make column lists, and G, Chaveado and Nada wrap them
 * into writers. Monta collects the writers and then derives from each column list the names, kinds
 * and highest field number of the stored row. GravadoresZuf builds this once on first use, and
 * GravadorZufDoCodigo indexes it by code, handing out pointers into that same vector.
 */
#include "imports/zuf/GravadoresZuf.h"

#include <QHash>

// The table of the ZUF record writers: per record code, the writer's method
// name, its target table, whether keyed, its error wording and its columns
// (name, field, kind). The columns are in the order of the statement; only
// which field feeds which column matters to the store.

namespace {

// T and N keep the pointer nome and copy no text, so the name must outlive the table: a string
// literal, or static storage as in CamposGenericos.
ColunaZuf T(const char* nome, int campo) { return {nome, campo, TipoCampoZuf::Texto}; }
ColunaZuf N(const char* nome, int campo) { return {nome, campo, TipoCampoZuf::Numero}; }

// CAMPO01 to CAMPO<n> of a keyed table, from fields 1 to n, as text.
std::vector<ColunaZuf> CamposGenericos(int n) {
    // The names stay in a static vector because each ColunaZuf holds a bare pointer into them; a
    // local vector would leave the table with dangling pointers.
    static std::vector<QByteArray> nomes = [] {
        std::vector<QByteArray> v;
        // Pads to two digits: 7 gives CAMPO07 and 12 gives CAMPO12.
        for (int k = 1; k <= 30; ++k) v.push_back(QByteArray("CAMPO") + QByteArray::number(k).rightJustified(2, '0'));
        return v;
    }();
    std::vector<ColunaZuf> r;
    // n must not exceed the 30 names, since nomes is indexed without a check; the widest writer
    // asks for 22.
    for (int k = 1; k <= n; ++k) r.push_back(T(nomes[size_t(k - 1)].constData(), k));
    return r;
}

// MES01 to MES12, the amounts of the months from field primeiro on.
std::vector<ColunaZuf> Meses(int primeiro) {
    static const char* const nomes[12] = {"MES01", "MES02", "MES03", "MES04", "MES05", "MES06",
                                          "MES07", "MES08", "MES09", "MES10", "MES11", "MES12"};
    std::vector<ColunaZuf> r;
    // Takes twelve consecutive fields: with primeiro = 4, MES01 comes from field 4 and MES12 from
    // field 15.
    for (int k = 0; k < 12; ++k) r.push_back(N(nomes[k], primeiro + k));
    return r;
}

// Puts b after a, which sets the column order of the row. a is passed by value, so the caller's
// list is left alone.
std::vector<ColunaZuf> Juntas(std::vector<ColunaZuf> a, const std::vector<ColunaZuf>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A null table makes GravaAlgo false. When such a writer reports NadaGravado, the import keeps the
// raw line in ZUF_XX999_NAOIMP instead.
GravadorZuf Nada(const char* codigo, const char* metodo) { return GravadorZuf{codigo, metodo, nullptr}; }

GravadorZuf G(const char* codigo, const char* metodo, const char* tabela, FraseErroZuf frase,
              std::vector<ColunaZuf> colunas) {
    // The members not named here take the defaults of GravadorZuf: not keyed, no semicolon, field
    // 1 not tested, no extra blanks. An entry that needs otherwise is changed on the returned copy
    // before it goes into the table.
    GravadorZuf g{codigo, metodo, tabela};
    g.frase = frase;
    g.colunas = std::move(colunas);
    return g;
}

// campos counts the generic columns without ID and CODIGOIMP: 7 gives a row of 9 columns.
GravadorZuf Chaveado(const char* codigo, const char* metodo, const char* tabela, int campos) {
    GravadorZuf g = G(codigo, metodo, tabela, FraseErroZuf::D, CamposGenericos(campos));
    g.chaveada = true;
    return g;
}

// The fields of the DAE documents and of their history.
std::vector<ColunaZuf> CamposDae() {
    // The digits in the CAMPO names are not field positions: CAMPO1 takes field 3, CAMPO7 field 6
    // and CAMPO2 field 9. Both DAE writers use this list, so a change here alters the rows of
    // ZUF_DAE and ZUF_DAE_HISTORICO together.
    return {N("CODDAE", 1),      N("INSCRICAO", 2),    N("CAMPO1", 3),       T("AGENTE_ARREC", 4),
            T("COMPETENCIA", 5), N("CAMPO7", 6),       T("DATA1", 7),        T("DATA2", 8),
            N("CAMPO2", 9),      N("CODRECEITA", 10),  T("DESC_RECEITA", 11), N("VALOR_PRINC", 12),
            N("VALOR2", 13),     N("VALOR3", 14),      N("VALOR4", 15),      N("VALOR_TOTAL", 16),
            T("CAMPO3", 17),     T("CAMPO4", 18),      T("CAMPO5", 19),      T("CAMPO6", 20)};
}

// The classes, brands and models of ECF equipment.
std::vector<ColunaZuf> CamposCodigoDescricao() { return {N("CODIGO", 1), T("DESCRICAO", 2)}; }

// The monthly ICMS figures, normal and by anticipation.
std::vector<ColunaZuf> CamposIcms() {
    // All six are numbers, so one field that is no number fails the whole line, while an empty one
    // goes in as NULL.
    return {N("INSCRICAO", 1), N("ANO", 2), N("MES", 3), N("VALOR_1", 4), N("VALOR_2", 5), N("VALOR_3", 6)};
}

// Lists the writers in ascending order of code and fills their derived members in one pass at the
// end. A new writer has to be pushed before that pass, or its NomesColunas and Tipos stay empty.
std::vector<GravadorZuf> Monta() {
    using F = FraseErroZuf;
    std::vector<GravadorZuf> v;

    // The register of inscribed taxpayers: 49 fields, all text.
    {
        // Bound as text, the parts of a number keep their leading zeros: a CNPJ_FILIAL of 0001
        // stays 0001. A writer that declares such a part with N binds 1.
        GravadorZuf g = G("2012", "AtribuiContribInscrito", "ZUF_CONTRIB_INSCRITO", F::A,
                          {T("INSCRICAO", 1),         T("CNPJ_BASE", 2),          T("CNPJ_FILIAL", 3),
                           T("CNPJ_DIG", 4),          T("NOME", 5),               T("FANTASIA", 6),
                           T("CAMPO1", 7),            T("CAMPO2", 8),             T("SITUACAO", 9),
                           T("CAMPO3", 10),           T("PORTE", 11),             T("TIPO_SOCIETARIO", 12),
                           T("REGIME_TRIBUTARIO", 13), T("TIPO_FILIAL", 14),      T("ATIVIDADE_ECONOMICA", 15),
                           T("DATA_CADASTRO", 16),    T("END_LOGRAD_TIPO", 17),   T("END_LOGRAD_NOME", 18),
                           T("END_NUMERO", 19),       T("END_BAIRRO", 20),        T("END_CEP", 21),
                           T("END_MUNICIPIO", 22),    T("END_UF", 23),            T("NUMERO_NIRE", 24),
                           T("CAMPO4", 25),           T("CAMPO5", 26),            T("CAMPO6", 27),
                           T("CAMPO7", 28),           T("CONTADOR_CRC_NUM", 29),  T("CONTADOR_CRC_UF", 30),
                           T("CAMPO8", 31),           T("CAMPO9", 32),            T("FONE_DDD", 33),
                           T("FONE_NUMERO", 34),      T("CAMPO10", 35),           T("CAMPO11", 36),
                           T("CAMPO12", 37),          T("EMAIL", 38),             T("CAMPO13", 39),
                           T("CAMPO14", 40),          T("END_COMPLEM", 41),       T("CAMPO15", 42),
                           T("CAMPO16", 43),          T("CAMPO17", 44),           T("ATIVID_CATEGORIA", 45),
                           T("ATIVID_DESCRICAO", 46), T("REG_TRIB_DESCRIC", 47),  T("REG_TRIB_XXX", 48),
                           T("REG_TRIB_DATA", 49)});
        g.pontoEVirgula = true;
        // push_back copies g, so its flags have to be set before this.
        v.push_back(g);
    }

    // Accountants, responsible persons and edicts.
    {
        GravadorZuf g = G("2022", "AtribuiContador", "ZUF_CONTADOR", F::B,
                          {T("CRC_NUMERO", 1), T("CRC_UF", 2), T("CPF_BASE", 3), T("CAMPO1", 4), T("CPF_DIG", 5),
                           T("NOME", 6), T("END_LOGRAD_TIPO", 7), T("END_LOGRAD_NOME", 8), T("END_NUMERO", 9),
                           T("END_BAIRRO", 10), T("END_CEP", 11), T("FONE", 12), T("END_MUNICIPIO", 13),
                           T("END_UF", 14), T("END_COMPLEM", 15), T("CRC_TIPO", 16)});
        g.pontoEVirgula = true;
        // Two blanks go before the message and the statement in this writer's failure texts; the
        // writer of 2032 has the same kind of wording without them.
        g.brancos = "  ";
        v.push_back(g);
    }
    {
        GravadorZuf g = G("2032", "AtribuiContadorEmp", "ZUF_CONTADOR_EMP", F::B,
                          {T("INSCRICAO", 1), T("CRC_NUMERO", 2), T("CRC_UF", 3), T("CRC_TIPO", 4), T("NOME", 5),
                           T("FANTASIA", 6)});
        g.pontoEVirgula = true;
        v.push_back(g);
    }
    // The CNPJ parts are numbers here and text in 2012, so matching rows of the two tables has to
    // allow for lost leading zeros.
    v.push_back(G("2042", "AtribuiResponsavel", "ZUF_RESPONSAVEL", F::C,
                  {N("INSCRICAO", 1), N("CNPJ_BASE", 2), N("CNPJ_FILIAL", 3), N("CNPJ_DIG", 4), T("NOME", 5),
                   T("END_LOG_TIPO", 6), T("END_LOG_NOME", 7), T("END_NUMERO", 8), T("END_BAIRRO", 9),
                   T("END_CEP", 10), T("FONE_DDD", 11), T("FONE_NUMERO", 12), T("END_CIDADE", 13), T("END_UF", 14),
                   T("SITUACAO", 15), T("END_COMPLEM", 16), T("DATA_OUTRA", 17)}));
    {
        GravadorZuf g = G("2052", "AtribuiRespOutrasEmp", "ZUF_RESP_OUTRASEMP", F::C,
                          {N("INSCRICAO", 1), N("CPF", 2), N("CAMPO1", 3), N("CAMPO2", 4), T("NOME", 5),
                           T("FANTASIA", 6), T("SITUACAO", 7)});
        // A 2052 line with an empty field 1 is counted as skipped and is not kept among the raw
        // lines either. A field 1 made of blanks does not meet the test, since it has characters.
        g.pulaCampo1Vazio = true;
        v.push_back(g);
    }
    v.push_back(Nada("2062", "AtribuiEstabEspecial"));
    v.push_back(G("2072", "AtribuiEditalContrib", "ZUF_EDITALCONTRIB", F::C,
                  {N("INSCRICAO", 1), T("EDITAL", 2), T("DATA", 3), T("MOTIVO", 4)}));
    v.push_back(Nada("2082", "AtribuiAudipDocto"));

    // AIDF authorisations and their histories.
    v.push_back(G("2122", "AtribuiAidf", "ZUF_AIDF", F::C,
                  {T("NUMERO_AIDF", 1), N("CAMPO1", 2), N("INSCRICAO", 3), T("USO", 4), T("SITUACAO", 5),
                   T("DATA_HORA", 6), T("CAMPO2", 7), T("DATA_HORA2", 8), T("DATA_HORA3", 9)}));
    // NUM_AIDF is a number here but text in the two history tables: 00123 is bound as 123 here and
    // as 00123 there.
    v.push_back(G("2132", "AtribuiAidfDocto", "ZUF_AIDF_DOC", F::C,
                  {N("NUM_AIDF", 1), T("TIPO", 2), T("DESCRICAO", 3), T("FINALIDADE", 4), T("SERIE", 5),
                   T("CAMPO1", 6), N("NUM_INICIAL", 7), N("NUM_FINAL", 8), T("CAMPO2", 9), N("QUANT_VIAS", 10),
                   N("CAMPO3", 11), N("QUANT_BLOCOS", 12)}));
    v.push_back(G("2142", "AtribuiAidfHist", "ZUF_AIDF_HIST", F::C,
                  {T("NUM_AIDF", 1), T("CAMPO1", 2), N("INSCRICAO", 3), T("SITUACAO", 4), T("CAMPO2", 5),
                   T("CAMPO3", 6), T("CAMPO4", 7)}));
    v.push_back(G("2152", "AtribuiAidfDoctoHist", "ZUF_AIDF_DOC_HIST", F::C,
                  {T("NUM_AIDF", 1), T("TIPO", 2), T("FINALIDADE", 3), T("USO", 4), T("SERIE", 5),
                   N("NUM_INICIAL", 6), N("NUM_FINAL", 7), N("QUANT_JOGOS", 8), N("QUANT_VIAS", 9),
                   N("QUANT_BLOCOS", 10)}));
    v.push_back(Nada("2162", "AtribuiCpt"));

    // ECF equipment registers.
    v.push_back(Nada("2172", "EcfContribCredenciado"));
    {
        // The equipment code goes as text into an INTEGER column.
        GravadorZuf g = G("2182", "EcfEquip", "ZUF_ECF_EQUIP", F::C,
                          {T("CODIGO", 1), T("NUMERO", 2), N("COD_MARCA", 3), N("COD_CLASSE", 4), N("COD_MODELO", 5),
                           T("CAMPO4", 6), T("CAMPO5", 7), T("CAMPO6", 8), N("ANO", 9)});
        // With wording C these blanks follow the method name in the failure text.
        g.brancos = "   ";
        v.push_back(g);
    }
    v.push_back(G("2192", "EcfEquipContrib", "ZUF_ECF_CONTRIB_EQUIP", F::C,
                  {N("INSCRICAO", 1), N("COD_ECF_EQUIP", 2), T("DATA", 3), N("NUM_ORDEM", 4), N("COD_MARCA", 5),
                   N("COD_TIPO", 6), N("ANO", 7), N("COD_VERSAO_TIPO", 8)}));
    v.push_back(G("2202", "EcfAtestInterv", "ZUF_ECF_ATEST_INTERV", F::C,
                  {N("INSCRICAO", 1), T("CAMPO1", 2), T("DATA", 3), N("CAMPO2", 4), T("DATA2", 5), T("MOTIVO", 6),
                   N("INTERVENTOR_INSC", 7), T("INTERVENTOR_NOME", 8)}));
    v.push_back(Nada("2212", "AtribuiAtendEquipEcf"));
    // The registers of classes, brands and models share one list, so a column added to it must
    // exist in all three tables.
    v.push_back(G("2222", "AtribuiClasseEquipEcf", "ZUF_ECF_CLASSE_EQUIP", F::C, CamposCodigoDescricao()));
    v.push_back(G("2232", "AtribuiMarcaEquipEcf", "ZUF_ECF_MARCA_EQUIP", F::C, CamposCodigoDescricao()));
    v.push_back(G("2242", "AtribuiVersaoTipoEquipEcf", "ZUF_ECF_VER_TIPO_EQUIP", F::C,
                  {N("COD_MARCA", 1), N("CAMPO1", 2), N("CAMPO2", 3), T("CAMPO3", 4), T("DATA", 5), T("CAMPO4", 6),
                   T("CAMPO5", 7), N("ANO", 8), T("CAMPO6", 9), T("CAMPO7", 10), T("CAMPO8", 11), T("CAMPO9", 12)}));
    v.push_back(G("2252", "AtribuiModeloEquipEcf", "ZUF_ECF_MODELO_EQUIP", F::C, CamposCodigoDescricao()));

    // Collection by size, inspectorate and sub-segment.
    v.push_back(G("2262", "ArrecPorteInspetSubseg", "ZUF_ARR_P_INSP_SUBSEG", F::C,
                  Juntas({N("ANO", 1), N("CAMPO1", 2), N("CAMPO2", 3)}, Meses(4))));

    // Servants, and the infraction notices stored nowhere.
    v.push_back(Nada("2272", "AtribuiAutoInfracao"));

    // Assessments and instalments: keyed rows of generic text columns.
    v.push_back(Chaveado("2312", "AiDeParcelamento", "I01_AUTO_PARCETO", 7));
    // Not keyed, though it sits among keyed writers: its row is CADASTRO, NOME and CODIGOIMP, with
    // no ID drawn.
    v.push_back(G("2322", "AtribuiServidor", "ZUF100_SERVIDORES", F::C, {N("CADASTRO", 1), T("NOME", 2)}));
    v.push_back(Chaveado("2422", "AiDeOcorrParcelam", "I07_AUTO_PARCETO_OCORR", 12));
    v.push_back(Chaveado("2432", "MotivoSuspExigib", "I08_AUTO_SUSP_EXEG", 3));
    v.push_back(Chaveado("2472", "Parcelamentos", "I12_PARCETO", 20));
    // The widest generic row: 22 fields plus ID and CODIGOIMP make 24 columns.
    v.push_back(Chaveado("2482", "ParcelamParcelasPgtos", "I13_AUTO_PARCETO_PGTO", 22));
    v.push_back(Chaveado("2492", "ParcelamParcelas", "I14_AUTO_PARCETO_PARC", 20));
    v.push_back(Nada("2532", "RecursoAutoDistrib"));
    v.push_back(Chaveado("2542", "ZufCadSituacaoAuto", "I15_AUTO_SITUACAO", 7));

    // Collection by taxpayer: by revenue group, by revenue code, by programme.
    v.push_back(G("2682", "ContribGrupoReceita", "ZUF_CONTRIB_GR_REC", F::C,
                  Juntas({N("CODGRUPO", 1), N("INSCRICAO", 2), N("CAMPO1", 3)}, Meses(4))));
    // The start given to Meses has to be one more than the last field before it, or each month
    // would read its neighbour's amount. Four fields come first here, so the months take 5 to 16.
    v.push_back(G("2692", "ContribReceita", "ZUF_CONTRIB_REC", F::C,
                  Juntas({N("CODGRUPO", 1), N("INSCRICAO", 2), N("CODRECEITA", 3), T("DESCRICAO", 4)}, Meses(5))));
    // Five leading fields put the months in fields 6 to 17.
    v.push_back(G("2702", "ArrecContribPgm", "ZUF_ARREC_CONTRIB_PGM", F::C,
                  Juntas({N("CODGRUPO", 1), N("INSCRICAO", 2), N("CAMPO1", 3), N("CAMPO2", 4), N("CAMPO3", 5)},
                         Meses(6))));

    // DAE documents and their history.
    v.push_back(G("2712", "DaeHistorico", "ZUF_DAE_HISTORICO", F::C, CamposDae()));
    v.push_back(G("2722", "AtribuiDae", "ZUF_DAE", F::C, CamposDae()));

    // Monthly ICMS figures.
    v.push_back(G("21142", "AtribuiIcmsNormal", "ZUF_ICMS_NORMAL", F::C, CamposIcms()));
    v.push_back(G("21152", "AtribuiIcmsAntecip", "ZUF_ICMS_ANTECIP", F::C, CamposIcms()));

    // Taken by reference, so the derived members land in the table itself. For 2312 the result is
    // ID, CAMPO01 to CAMPO07 and CODIGOIMP, with UltimoCampo 7.
    for (GravadorZuf& g : v) {
        // A writer without a table has no row: its lists stay empty and UltimoCampo stays 0.
        if (!g.tabela) continue;
        if (g.chaveada) {
            g.NomesColunas << QStringLiteral("ID");
            g.Tipos.push_back(TipoCampoZuf::Numero);
        }
        // NomesColunas and Tipos grow in step, so position k in one always describes position k in
        // the other.
        for (const ColunaZuf& c : g.colunas) {
            g.NomesColunas << QString::fromLatin1(c.nome);
            g.Tipos.push_back(c.tipo);
            // The highest field, not the count of columns: ID and CODIGOIMP come from no field and
            // do not raise it.
            g.UltimoCampo = std::max(g.UltimoCampo, c.campo);
        }
        g.NomesColunas << QStringLiteral("CODIGOIMP");
        g.Tipos.push_back(TipoCampoZuf::Numero);
    }
    return v;
}

}  // namespace

const std::vector<GravadorZuf>& GravadoresZuf() {
    // Built on the first call and const afterwards, which keeps pointers to its elements valid
    // while the program runs.
    static const std::vector<GravadorZuf> tabela = Monta();
    return tabela;
}

const GravadorZuf* GravadorZufDoCodigo(QStringView codigo) {
    static const QHash<QString, const GravadorZuf*> porCodigo = [] {
        QHash<QString, const GravadorZuf*> h;
        // The values point into the vector of GravadoresZuf. A code entered twice would leave just
        // its later writer reachable, so the codes have to be unique.
        for (const GravadorZuf& g : GravadoresZuf()) h.insert(QString::fromLatin1(g.codigo), &g);
        return h;
    }();
    // The match is exact, so a code with a blank around it is not found; an unknown code gives the
    // default value of a pointer, null.
    return porCodigo.value(codigo.toString());
}
