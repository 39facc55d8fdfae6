// Deletion guards of the application registers. Before a register window
// deletes a row it asks the register's guard for the reason the row may not
// go (0: it may). A guard asks existence tests over the tables whose rows
// name the key, in a fixed order, and answers the reason of the first test
// that finds a row; the guard of a register without dependants answers 0 and
// reads nothing.
//
// Both are tables here: one row per existence test (child table, link
// column, shape of the select, failure prefix, whether the failure is shown
// in the message window) over one routine, and one row per guard (the tests
// it asks, in order, each with its reason) over another.

#include "db/query/Tdmarquivosapl.h"

#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

#include <array>

using consulta::ErroConsulta;
using namespace aplformas;

namespace {

// How a test selects and reads its answer.
enum class Forma {
    Codigos,  // SELECT CODIGO: true when there is a first row
    Conta,    // SELECT COUNT(*): true when the count is not 0
    Linhas,   // SELECT *: true when the result is not empty
};

// How a test's failure text begins.
enum class Prefixo {
    Erro,         // "ERRO Tdmarquivosapl::<name>" + line break
    ErroRotinaDm  // "erro rotina dmarquivosapl::<name>: "
};

// The key: a whole number, or the digits of a CPF or CNPJ.
enum class Chave { Inteiro, Digitos };

struct Existencia {
    const char* nome;
    const char* tabela;
    const char* coluna;
    Forma forma;
    Prefixo prefixo = Prefixo::Erro;
    bool janela = false;  // shown with the SQL lines before it is raised
    Chave chave = Chave::Inteiro;
};

constexpr bool kJanela = true;

const Existencia kExistencias[] = {
    // The NCM tree; a position has sub-positions in the single table and
    // sub-positions of five digits in their own table.
    {"TemNcmCapitulo", "AA0121NCM_CAPITULOS", "COD_SECAO", Forma::Codigos, Prefixo::Erro, kJanela},
    {"TemNcmPosicao", "AA0122NCM_POSICOES", "COD_CAPITULO", Forma::Codigos, Prefixo::Erro, kJanela},
    {"TemNcmSubPosic", "AA0123NCM_SUBPOSICOES", "COD_POSICAO", Forma::Codigos, Prefixo::Erro, kJanela},
    {"TemNcmSubPosic_5", "AA0123NCM_SUBPOSIC_5", "COD_POSICAO", Forma::Codigos, Prefixo::Erro, kJanela},
    {"TemNcmItem", "AA0124NCM_ITENS", "COD_SUBPOSIC_6", Forma::Codigos, Prefixo::Erro, kJanela},
    {"TemNcmSubItem", "AA0125NCM_SUBITENS", "COD_ITEM", Forma::Codigos, Prefixo::Erro, kJanela},
    // The MVA tables.
    {"MvaVigenciaTemGrupo", "AA0141MVA_GR", "CODVIGENCIA", Forma::Codigos},
    {"GrupoMvaTemSubGrupo", "AA0142MVA_SUBGR", "CODGRUPO", Forma::Codigos},
    {"SubGrupoMvaTemItem", "AA0143MVA_ITENS", "CODSUBGRUPO", Forma::Codigos},
    {"ItemMvaTemSubItem", "AA0144MVA_SUBITENS", "CODITEM", Forma::Codigos},
    {"ItemMvaTemNcm", "AA0145MVA_IT_NCM", "CODITEM", Forma::Codigos},
    {"ItemMvaTemCest", "AA0146MVA_IT_CEST", "CODITEM", Forma::Codigos},
    // Simples Nacional.
    {"TemSnVigTab", "AA011_SN_VIGTABELAS", "COD_VIGENCIA", Forma::Codigos},
    {"TemSnFaixas", "AA012_SN_FAIXAS", "COD_VIGTABELA", Forma::Codigos},
    {"SnAliq", "AA013_SN_ALIQUOTAS", "COD_FAIXA", Forma::Codigos},
    // Inspections, partners and the annexes of the case file.
    {"TemTpAnexoParec", "VIST_PARECER_ANEXOS3", "CODIGO_ANEXO", Forma::Codigos},
    {"SocioTemProcesso", "VX001_PROC_SOC", "CPF_CNPJ", Forma::Codigos, Prefixo::Erro, false, Chave::Digitos},
    {"TemAnexoSubGrPaf", "AA_031ANEXOS_SUBGR", "COD_GR", Forma::Linhas, Prefixo::ErroRotinaDm, kJanela},
    {"TemAnexoItemPaf", "AA_032ANEXOS_ITENS", "COD_SUBGR", Forma::Linhas, Prefixo::ErroRotinaDm, kJanela},
    {"AaTemParecerComTitulo", "VIST_PROC_PARECERES", "PARECER_CODTITULO", Forma::Conta},
    // Service orders.
    {"TemOsAplContrib", "AA102_OSAPLCONTRIB", "CODOS", Forma::Conta},
    {"TemOsAplRoteiros", "AA103_OSAPLROTEIROS", "CODOS", Forma::Conta},
    {"TemOsAuditores", "AA104_OSAPLAUDITORES", "CODOS", Forma::Conta},
    // Intimations and their catalogue of documents; the catalogue's items
    // are also requested by the intimations of the fiscal actions and by
    // their standard intimations.
    {"AaTemAaIntimaCad10Cad", "AA_INTIMA_CAD11_ITENS", "CODIGO_INTIMA", Forma::Conta},
    {"AaTemItemNoSubGr", "AA_INTIMA_DOC03_ITEM", "CODIGO_SUBGRUPO", Forma::Conta},
    {"AaTemIntimacaoNoItem", "AA_INTIMA_CAD11_ITENS", "CODIGO_DOCLIVRO", Forma::Conta},
    {"DoctoNaIntimaAf", "AA0362_INT_CAD_ITENS", "COD_DOCTO", Forma::Codigos},
    {"DoctoNaIntimaPadraoAf", "AA0371_INT_CADP_ITENS", "COD_DOCTO", Forma::Codigos},
    // Required documents.
    {"DocExigGrupoTemItens", "AA0101_DOC_EXIG_IT", "CODIGO_GR", Forma::Codigos},
    // Fiscal actions: intimations, their items and the items collected,
    // notices with their items and defence.
    {"AcaoFiscalTemIntimacoes", "AA0361_INTIMA_CAD", "COD_ACAOFISCAL", Forma::Codigos},
    {"IntimaAfTemItens", "AA0362_INT_CAD_ITENS", "COD_INTIMA", Forma::Codigos},
    {"ItemIntimaAfArrecadado", "AA0363_INT_ITENS_ARREC", "COD_ITEM_INTIMA", Forma::Codigos},
    {"AiNfTemItens", "AA0365_AI_NF_ITENS", "COD_AI_NF", Forma::Codigos},
    {"AiNfTemDefesaPrelim", "AA0420_DEFESA_PRELIM", "COD_AI_NF", Forma::Codigos},
    {"AiNfTemDefesaConclui", "AA0424_DEFESA_CONCLUI", "COD_AI_NF", Forma::Codigos},
    {"AiNfItemTemDefesa", "AA0422_DEFESA_ITEM", "COD_ITEM", Forma::Codigos},
    // Taxpayers of the second register window.
    {"NovoCadContrTemAcao", "AA0360_ACOESFISCAIS", "CODCONTRIB", Forma::Codigos, Prefixo::Erro, kJanela},
};

const Existencia& LinhaExistencia(const char* nome) {
    for (const Existencia& e : kExistencias)
        if (qstrcmp(e.nome, nome) == 0) return e;
    throw ErroConsulta(QStringLiteral("teste de existência sem linha na tabela: ") + QLatin1String(nome));
}

// The one routine of every existence test.
bool TemFilho(Tdmarquivosapl& dm, const char* nome, const QString& chave) {
    const Existencia& e = LinhaExistencia(nome);
    const QString prefixo = e.prefixo == Prefixo::Erro ? FormaA(e.nome) : FormaD(e.nome) + QLatin1Char(' ');
    const consulta::Operacao op = e.janela ? consulta::OperacaoM(prefixo) : consulta::OperacaoR(prefixo);
    const char* selecao = e.forma == Forma::Codigos ? "SELECT CODIGO FROM " : e.forma == Forma::Conta ? "SELECT COUNT(*) FROM " : "SELECT * FROM ";
    bool tem = false;
    dm.Leitura(
        op,
        [&](QStringList& l) {
            // Refused before any line is written: no SQL goes out.
            const QString valor = e.chave == Chave::Digitos ? consulta::DigitosSql(chave) : consulta::InteiroSql(chave);
            l << QLatin1String(selecao) + QLatin1String(e.tabela);
            l << QStringLiteral("WHERE ") + QLatin1String(e.coluna) + QStringLiteral(" = ") + valor;
        },
        [&](fb::Query& q) {
            if (e.forma == Forma::Conta)
                tem = !q.Eof() && q.Fields(0).AsInteger() != 0;
            else
                tem = !q.Eof();
        });
    return tem;
}

// ------------------------------------------------------------ the guards

using Pergunta = bool (*)(Tdmarquivosapl&, const QString&);

struct Passo {
    const char* teste = nullptr;
    Pergunta pergunta = nullptr;
    int motivo = 0;
};

struct Guarda {
    const char* nome;
    const char* registro;        // the table of the register guarded
    std::array<Passo, 3> passos;  // asked in order; none: always 0
};

// A step asking a member of the module; counts answer true when not 0.
#define BREVANTON_PASSO(teste, motivo) \
    Passo { #teste, [](Tdmarquivosapl& m, const QString& c) -> bool { return m.teste(c) != 0; }, motivo }

const Guarda kGuardas[] = {
    // NCM tree
    {"MotivoNaoExcluirNcmSecao", "AA0120NCM_SECOES", {BREVANTON_PASSO(TemNcmCapitulo, 1)}},
    {"MotivoNaoExcluirNcmCapitulo", "AA0121NCM_CAPITULOS", {BREVANTON_PASSO(TemNcmPosicao, 1)}},
    {"MotivoNaoExcluirNcmPosicao", "AA0122NCM_POSICOES",
     {BREVANTON_PASSO(TemNcmSubPosic, 1), BREVANTON_PASSO(TemNcmSubPosic_5, 1)}},
    {"MotivoNaoExcluirNcmSubPosic", "AA0123NCM_SUBPOSICOES", {BREVANTON_PASSO(TemNcmItem, 1)}},
    {"MotivoNaoExcluirNcmItem", "AA0124NCM_ITENS", {BREVANTON_PASSO(TemNcmSubItem, 1)}},
    {"MotivoNaoExcluirNcmSubItem", "AA0125NCM_SUBITENS", {}},
    // MVA tables
    {"MotivoNaoExcluirMvaVigencia", "AA0140MVA_VIGENCIA", {BREVANTON_PASSO(MvaVigenciaTemGrupo, 1)}},
    {"MotivoNaoExcluirMvaGrupo", "AA0141MVA_GR", {BREVANTON_PASSO(GrupoMvaTemSubGrupo, 1)}},
    {"MotivoNaoExcluirMvaSubGrupo", "AA0142MVA_SUBGR", {BREVANTON_PASSO(SubGrupoMvaTemItem, 1)}},
    {"MotivoNaoExcluirMvaItem", "AA0143MVA_ITENS",
     {BREVANTON_PASSO(ItemMvaTemSubItem, 1), BREVANTON_PASSO(ItemMvaTemNcm, 1), BREVANTON_PASSO(ItemMvaTemCest, 1)}},
    {"MotivoNaoExcluirMvaSubItem", "AA0144MVA_SUBITENS", {}},
    {"MotivoNaoExcluirMvaItemNcm", "AA0145MVA_IT_NCM", {BREVANTON_PASSO(MvaItemNcmTemDependentes, 1)}},
    {"MotivoNaoExcluirMvaItemProtoc", "AA0147MVA_IT_PROTOC", {}},
    {"MotivoNaoExcluirMvaAcordo", "AA0148MVA_ACORDOS", {}},
    // Annexes of the case file
    {"MotivoNaoExcluirAnexoGrPaf", "AA_030ANEXOS_GR", {BREVANTON_PASSO(TemAnexoSubGrPaf, 1)}},
    {"MotivoNaoExcluirAnexoSubGrPaf", "AA_031ANEXOS_SUBGR", {BREVANTON_PASSO(TemAnexoItemPaf, 1)}},
    {"MotivoNaoExcluirAnexoItemPaf", "AA_032ANEXOS_ITENS", {}},
    // Simples Nacional
    {"MotivoNaoExcluirSnVigencia", "AA010_SN_VIGENCIAS", {BREVANTON_PASSO(TemSnVigTab, 1)}},
    {"MotivoNaoExcluirSnVigTabela", "AA011_SN_VIGTABELAS", {BREVANTON_PASSO(TemSnFaixas, 1)}},
    {"MotivoNaoExcluirSnFaixa", "AA012_SN_FAIXAS", {BREVANTON_PASSO(SnAliq, 1)}},
    {"MotivoNaoExcluirSnAliquota", "AA013_SN_ALIQUOTAS", {}},
    // Inspection registers
    {"MotivoNaoExcluirCadAnexo", "VIST_CAD_ANEXOS", {BREVANTON_PASSO(TemTpAnexoParec, 1)}},
    {"MotivoNaoExcluirTituloParecer", "AA020_TITULO_PARECERES", {BREVANTON_PASSO(AaTemParecerComTitulo, 1)}},
    {"MotivoNaoExcluirProcTipo", "VIST_PROC_TIPOS", {}},
    {"MotivoNaoExcluirProcFormato", "VIST_PROC_FORMATOS", {}},
    {"MotivoNaoExcluirProcCateg", "VIST_PROC_CATEG", {}},
    {"MotivoNaoExcluirParecerTipo", "VIST_PARECER_TIPO", {}},
    {"MotivoNaoExcluirAutoridade", "VIST_AUTORIDADES", {}},
    {"MotivoNaoExcluirServidor", "VIST_SERVIDOR", {}},
    {"MotivoNaoExcluirMotivoCanc", "VIST_MOTIVOS_CANC", {}},
    {"MotivoNaoExcluirMotivoIndef", "VIST_MOTIVOS_INDEF", {}},
    {"MotivoNaoExcluirParecer", "VIST_PROC_PARECERES", {BREVANTON_PASSO(TemAnexosAoParecer, 1)}},
    {"MotivoNaoExcluirSocio", "AA0110_CAD_SOCIOS", {BREVANTON_PASSO(SocioTemProcesso, 1)}},
    // Users, offices, taxpayers and service orders
    {"MotivoNaoExcluirUsuario", "AA002_CADUSUARIOS", {}},
    {"MotivoNaoExcluirOrgao", "AA001_CADORGAOS", {}},
    {"MotivoNaoExcluirContribuinte", "AA000_CADCONTRIB", {}},
    {"MotivoNaoExcluirOsApl", "AA101_OSAPL",
     {BREVANTON_PASSO(TemOsAplContrib, 1), BREVANTON_PASSO(TemOsAplRoteiros, 1), BREVANTON_PASSO(TemOsAuditores, 1)}},
    {"MotivoNaoExcluirNovoCadContrib", "AA000_CADCONTRIB", {BREVANTON_PASSO(NovoCadContrTemAcao, 1)}},
    {"MotivoNaoExcluirAtividadeEmp", "AUD_05_EMP_ATIVID", {BREVANTON_PASSO(AtividadeEmpTemDependentes, 1)}},
    // Required documents and NCMs to anticipate (no table of the application
    // names the latter's rows)
    {"MotivoNaoExcluirDocExigGrupo", "AA0100_DOC_EXIG_GR", {BREVANTON_PASSO(DocExigGrupoTemItens, 1)}},
    {"MotivoNaoExcluirNcmAntecipa", "AA0380_NCMS_ANTECIPA", {}},
    // Intimations and their catalogue of documents
    {"MotivoNaoExcluirIntimaDocGrupo", "AA_INTIMA_DOC01_GRUPO", {BREVANTON_PASSO(AaQtdeIntimaDocSubGrupo, 1)}},
    {"MotivoNaoExcluirIntimaDocSubGrupo", "AA_INTIMA_DOC02_SUBGR", {BREVANTON_PASSO(AaTemItemNoSubGr, 1)}},
    {"MotivoNaoExcluirIntimaDocItem", "AA_INTIMA_DOC03_ITEM",
     {BREVANTON_PASSO(AaTemIntimacaoNoItem, 1), BREVANTON_PASSO(DoctoNaIntimaAf, 1),
      BREVANTON_PASSO(DoctoNaIntimaPadraoAf, 1)}},
    {"MotivoNaoExcluirAaIntimaCad10Cad", "AA_INTIMA_CAD10_CAD", {BREVANTON_PASSO(AaTemAaIntimaCad10Cad, 1)}},
    {"MotivoNaoExcluirAaIntimaCad11Itens", "AA_INTIMA_CAD11_ITENS", {}},
    // Fiscal actions, their intimations and notices, and the defence
    {"MotivoNaoExcluirAcaoFiscal", "AA0360_ACOESFISCAIS",
     {BREVANTON_PASSO(AcaoFiscalTemItens, 1), BREVANTON_PASSO(AcaoFiscalTemIntimacoes, 2)}},
    {"MotivoNaoExcluirAcaoFiscalIntima", "AA0361_INTIMA_CAD", {BREVANTON_PASSO(IntimaAfTemItens, 1)}},
    {"MotivoNaoExcluirAcaoFiscalIntimaItem", "AA0362_INT_CAD_ITENS", {BREVANTON_PASSO(ItemIntimaAfArrecadado, 1)}},
    {"MotivoNaoExcluirAcaoFiscalAiNf", "AA0364_ACOESFIS_AI_NF",
     {BREVANTON_PASSO(AiNfTemItens, 1), BREVANTON_PASSO(AiNfTemDefesaPrelim, 2),
      BREVANTON_PASSO(AiNfTemDefesaConclui, 2)}},
    {"MotivoNaoExcluirAiNfItem", "AA0365_AI_NF_ITENS", {BREVANTON_PASSO(AiNfItemTemDefesa, 1)}},
    {"MotivoNaoExcluirDefesaPrelim", "AA0420_DEFESA_PRELIM", {}},
    {"MotivoNaoExcluirDefesaItem", "AA0422_DEFESA_ITEM", {}},
    {"MotivoNaoExcluirDefesaConclui", "AA0424_DEFESA_CONCLUI", {}},
    // Audit groups
    {"MotivoNaoExcluirGrupoAudit", "AA0400_GRUPOSAUDIT", {}},
    {"MotivoNaoExcluirGrupoAuditEmpresa", "AA0401_GRAUD_EMPRE", {}},
};

#undef BREVANTON_PASSO

// The one routine of every guard: the reason of the first test that is true.
int Motivo(Tdmarquivosapl& dm, const char* nome, const QString& codigo) {
    for (const Guarda& g : kGuardas) {
        if (qstrcmp(g.nome, nome) != 0) continue;
        const QString chave = codigo;
        for (const Passo& p : g.passos)
            if (p.pergunta && p.pergunta(dm, chave)) return p.motivo;
        return 0;
    }
    throw ErroConsulta(QStringLiteral("guarda sem linha na tabela: ") + QLatin1String(nome));
}

}  // namespace

#define BREVANTON_TEM(teste) \
    bool Tdmarquivosapl::teste(const QString& codigo) { return TemFilho(*this, #teste, codigo); }
BREVANTON_TEM(TemNcmCapitulo)
BREVANTON_TEM(TemNcmPosicao)
BREVANTON_TEM(TemNcmSubPosic)
BREVANTON_TEM(TemNcmSubPosic_5)
BREVANTON_TEM(TemNcmItem)
BREVANTON_TEM(TemNcmSubItem)
BREVANTON_TEM(MvaVigenciaTemGrupo)
BREVANTON_TEM(GrupoMvaTemSubGrupo)
BREVANTON_TEM(SubGrupoMvaTemItem)
BREVANTON_TEM(ItemMvaTemSubItem)
BREVANTON_TEM(ItemMvaTemNcm)
BREVANTON_TEM(ItemMvaTemCest)
BREVANTON_TEM(TemSnVigTab)
BREVANTON_TEM(TemSnFaixas)
BREVANTON_TEM(SnAliq)
BREVANTON_TEM(TemTpAnexoParec)
BREVANTON_TEM(AiNfItemTemDefesa)
BREVANTON_TEM(SocioTemProcesso)
BREVANTON_TEM(TemAnexoSubGrPaf)
BREVANTON_TEM(TemAnexoItemPaf)
BREVANTON_TEM(TemOsAplContrib)
BREVANTON_TEM(TemOsAplRoteiros)
BREVANTON_TEM(TemOsAuditores)
BREVANTON_TEM(AaTemParecerComTitulo)
BREVANTON_TEM(AaTemAaIntimaCad10Cad)
BREVANTON_TEM(AaTemItemNoSubGr)
BREVANTON_TEM(AaTemIntimacaoNoItem)
BREVANTON_TEM(DoctoNaIntimaAf)
BREVANTON_TEM(DoctoNaIntimaPadraoAf)
BREVANTON_TEM(DocExigGrupoTemItens)
BREVANTON_TEM(AcaoFiscalTemIntimacoes)
BREVANTON_TEM(IntimaAfTemItens)
BREVANTON_TEM(ItemIntimaAfArrecadado)
BREVANTON_TEM(AiNfTemItens)
BREVANTON_TEM(AiNfTemDefesaPrelim)
BREVANTON_TEM(AiNfTemDefesaConclui)
BREVANTON_TEM(NovoCadContrTemAcao)
#undef BREVANTON_TEM

bool Tdmarquivosapl::AtividadeEmpTemDependentes(const QString&) { return false; }

#define BREVANTON_GUARDA(guarda) \
    int Tdmarquivosapl::guarda(const QString& codigo) { return Motivo(*this, #guarda, codigo); }
BREVANTON_GUARDA(MotivoNaoExcluirNcmSecao)
BREVANTON_GUARDA(MotivoNaoExcluirNcmCapitulo)
BREVANTON_GUARDA(MotivoNaoExcluirNcmPosicao)
BREVANTON_GUARDA(MotivoNaoExcluirNcmSubPosic)
BREVANTON_GUARDA(MotivoNaoExcluirNcmItem)
BREVANTON_GUARDA(MotivoNaoExcluirNcmSubItem)
BREVANTON_GUARDA(MotivoNaoExcluirMvaVigencia)
BREVANTON_GUARDA(MotivoNaoExcluirMvaGrupo)
BREVANTON_GUARDA(MotivoNaoExcluirMvaSubGrupo)
BREVANTON_GUARDA(MotivoNaoExcluirMvaItem)
BREVANTON_GUARDA(MotivoNaoExcluirMvaSubItem)
BREVANTON_GUARDA(MotivoNaoExcluirMvaItemNcm)
BREVANTON_GUARDA(MotivoNaoExcluirMvaItemProtoc)
BREVANTON_GUARDA(MotivoNaoExcluirMvaAcordo)
BREVANTON_GUARDA(MotivoNaoExcluirAnexoGrPaf)
BREVANTON_GUARDA(MotivoNaoExcluirAnexoSubGrPaf)
BREVANTON_GUARDA(MotivoNaoExcluirAnexoItemPaf)
BREVANTON_GUARDA(MotivoNaoExcluirSnVigencia)
BREVANTON_GUARDA(MotivoNaoExcluirSnVigTabela)
BREVANTON_GUARDA(MotivoNaoExcluirSnFaixa)
BREVANTON_GUARDA(MotivoNaoExcluirSnAliquota)
BREVANTON_GUARDA(MotivoNaoExcluirCadAnexo)
BREVANTON_GUARDA(MotivoNaoExcluirTituloParecer)
BREVANTON_GUARDA(MotivoNaoExcluirProcTipo)
BREVANTON_GUARDA(MotivoNaoExcluirProcFormato)
BREVANTON_GUARDA(MotivoNaoExcluirProcCateg)
BREVANTON_GUARDA(MotivoNaoExcluirParecerTipo)
BREVANTON_GUARDA(MotivoNaoExcluirAutoridade)
BREVANTON_GUARDA(MotivoNaoExcluirServidor)
BREVANTON_GUARDA(MotivoNaoExcluirMotivoCanc)
BREVANTON_GUARDA(MotivoNaoExcluirMotivoIndef)
BREVANTON_GUARDA(MotivoNaoExcluirParecer)
BREVANTON_GUARDA(MotivoNaoExcluirSocio)
BREVANTON_GUARDA(MotivoNaoExcluirUsuario)
BREVANTON_GUARDA(MotivoNaoExcluirOrgao)
BREVANTON_GUARDA(MotivoNaoExcluirContribuinte)
BREVANTON_GUARDA(MotivoNaoExcluirOsApl)
BREVANTON_GUARDA(MotivoNaoExcluirNovoCadContrib)
BREVANTON_GUARDA(MotivoNaoExcluirAtividadeEmp)
BREVANTON_GUARDA(MotivoNaoExcluirDocExigGrupo)
BREVANTON_GUARDA(MotivoNaoExcluirNcmAntecipa)
BREVANTON_GUARDA(MotivoNaoExcluirIntimaDocGrupo)
BREVANTON_GUARDA(MotivoNaoExcluirIntimaDocSubGrupo)
BREVANTON_GUARDA(MotivoNaoExcluirIntimaDocItem)
BREVANTON_GUARDA(MotivoNaoExcluirAaIntimaCad10Cad)
BREVANTON_GUARDA(MotivoNaoExcluirAaIntimaCad11Itens)
BREVANTON_GUARDA(MotivoNaoExcluirAcaoFiscal)
BREVANTON_GUARDA(MotivoNaoExcluirAcaoFiscalIntima)
BREVANTON_GUARDA(MotivoNaoExcluirAcaoFiscalIntimaItem)
BREVANTON_GUARDA(MotivoNaoExcluirAcaoFiscalAiNf)
BREVANTON_GUARDA(MotivoNaoExcluirAiNfItem)
BREVANTON_GUARDA(MotivoNaoExcluirDefesaPrelim)
BREVANTON_GUARDA(MotivoNaoExcluirDefesaItem)
BREVANTON_GUARDA(MotivoNaoExcluirDefesaConclui)
BREVANTON_GUARDA(MotivoNaoExcluirGrupoAudit)
BREVANTON_GUARDA(MotivoNaoExcluirGrupoAuditEmpresa)
#undef BREVANTON_GUARDA
