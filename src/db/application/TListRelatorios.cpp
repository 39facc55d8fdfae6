/*
 * Keeps an ordered catalogue of reports, builds titles, file names and annex lists from it, and
 * creates the folders where the PDFs go. The fixed rows of kEntradas are turned into records by
 * PreencheListaRelatorios and held in the global ListaRelatorios, which the free functions at the
 * end read; until it has run, the lists come out without catalogue entries. List methods put their
 * lines in the caller's list and also return that list as one text. Some clear the list first and
 * others append, so that categories and years can be accumulated. The folder functions create each
 * missing level on the way to the path they return.
 */
#include "db/application/TListRelatorios.h"

#include "records/Geralbrevanton.h"
#include "common/PastasComFalhas.h"
#include "common/Rotinasgerais.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/Geralbrevanton_4.h"

#include <stdexcept>
#include "text/EscritorArquivo.h"

TListRelatorios ListaRelatorios;

namespace {

// chave goes into file names and is compared with TInfRelatorio::Categoria; titulo is the text
// shown in report titles.
struct Categoria {
    const char* chave;
    const char* titulo;
};

// A category number indexes this table directly, so the row order must match the values of
// CategoriaAntComum, CategoriaAntTot and CategoriaAntParc, and UltimaCategoriaRelatorio must not
// go past the last row.
const Categoria kCategorias[] = {
    {"AntComum", "ANTECIPAÇÃO AMBAS"},
    {"AntTot", "ANTECIPAÇÃO TOTAL"},
    {"AntParc", "ANTECIPAÇÃO PARCIAL"},
};

bool CategoriaValida(int categoria) { return categoria >= 0 && categoria <= UltimaCategoriaRelatorio; }

// The folder, created when missing; the path returns either way.
QString Garante(const QString& pasta) {
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    return pasta;
}

// The same, the failures appended to falhas when it is given.
QString Garante(const QString& pasta, QStringList* falhas) {
    // Without a list, creation goes through the one-argument overload, so callers can pass nullptr
    // down a whole chain of folders.
    if (!falhas) return Garante(pasta);
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta, *falhas);
    return pasta;
}

}  // namespace

// A number out of range gives an empty string instead of reading past kCategorias;
// NomesArqRelatAnt does its own check because it must raise.
QString ChaveCategoriaRelatorio(int categoria) {
    return CategoriaValida(categoria) ? QString::fromUtf8(kCategorias[categoria].chave) : QString();
}

QString TituloCategoriaRelatorio(int categoria) {
    return CategoriaValida(categoria) ? QString::fromUtf8(kCategorias[categoria].titulo) : QString();
}

// The line break ends each line, the last one included: "a" and "b" give "a\r\nb\r\n", and an
// empty list gives an empty text.
QString TextoLinhas(const QStringList& linhas) {
    QString t;
    for (const QString& l : linhas) t += l + QStringLiteral("\r\n");
    return t;
}

// ---- TInfRelatorio -------------------------------------------------------------

void TInfRelatorio::Limpa() {
    Ok = false;
    Numero = 0;
    for (QString* s : {&Sequencia, &Codigo, &Categoria, &TituloCategoria, &NomeArquivo, &Descricao, &DescricaoCurta})
        s->clear();
}

void TInfRelatorio::Atribui(const QString& sequencia, const QString& codigo, int numero, const QString& categoria,
                            const QString& tituloCategoria, const QString& nomeArquivo, const QString& descricao,
                            const QString& descricaoCurta) {
    // The text parameters are references, so they must not be this record's own fields: they would
    // be emptied here before being copied.
    Limpa();
    Sequencia = sequencia;
    Codigo = codigo;
    Numero = numero;
    Categoria = categoria;
    TituloCategoria = tituloCategoria;
    NomeArquivo = nomeArquivo;
    Descricao = descricao;
    DescricaoCurta = descricaoCurta;
    // Set last, once the fields are filled; a record that was only cleared keeps Ok false.
    Ok = true;
}

// Report 31 gives "(31) ANTECIPAÇÃO TOTAL - Resumo Mensal".
QString TInfRelatorio::Titulo() const {
    return QStringLiteral("(") + Codigo + QStringLiteral(") ") + TituloCategoria + QStringLiteral(" - ") + Descricao;
}

// Report 31 yields "31_AntTot_ResumoMensal.pdf" before NomeArquivoDeTexto is applied. Code and
// category keep apart reports that share a NomeArquivo, such as 31 and 41.
QString TInfRelatorio::NomeArquivoPdf() const {
    return text::NomeArquivoDeTexto(Codigo + QLatin1Char('_') + Categoria + QLatin1Char('_') + NomeArquivo +
                                    QStringLiteral(".pdf"));
}

// The year goes after the code, as in "31_2020_AntTot_ResumoMensal". The result has no extension
// and has not passed through NomeArquivoDeTexto; NomeArquivoPdfAno adds both.
QString TInfRelatorio::NomeArquivoAno(const QString& ano) const {
    return Codigo + QLatin1Char('_') + ano + QLatin1Char('_') + Categoria + QLatin1Char('_') + NomeArquivo;
}

QString TInfRelatorio::NomeArquivoPdfAno(const QString& ano) const {
    return text::NomeArquivoDeTexto(NomeArquivoAno(ano) + QStringLiteral(".pdf"));
}

void TInfDivAnexoRels::Limpa() {
    Ok = false;
    Titulo.clear();
    Exercicio.clear();
    Orientacao = 0;
    TipoDivis = 0;
    Estab.Limpa();
}

// ---- TListRelatorios -------------------------------------------------------------

void TListRelatorios::Limpa() {
    Ok = false;
    itens_.clear();
}

// Appends at the end without looking for duplicates. The order is significant, since anexos skips
// the first entry of a category; Ok is left to PreencheListaRelatorios.
void TListRelatorios::Adiciona(const TInfRelatorio& entrada) { itens_.append(entrada); }

const TInfRelatorio& TListRelatorios::Item(int i) const {
    // Checked here because at() guards its index only with a debug assertion.
    if (i < 0 || i >= itens_.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    return itens_.at(i);
}

// The pointer refers to the element inside the list, so use it only until the list is next cleared
// or extended; nullptr means no such code.
const TInfRelatorio* TListRelatorios::PegaPorCodigo(const QString& codigo) const {
    for (const TInfRelatorio& r : itens_)
        if (r.Codigo == codigo) return &r;
    return nullptr;
}

QString TListRelatorios::TituloRelatorio(int numero) const {
    for (const TInfRelatorio& r : itens_)
        if (r.Numero == numero) return r.Titulo();
    return QString();
}

// Differs from TituloRelatorio only when a number is repeated: this one keeps the last match, that
// one returns the first.
QString TListRelatorios::TituloRelatorioUltimo(int numero) const {
    QString titulo;
    for (const TInfRelatorio& r : itens_)
        if (r.Numero == numero) titulo = r.Titulo();
    return titulo;
}

// Appends without clearing, so the returned text also holds the lines that were already in linhas.
QString TListRelatorios::TitulosDaCategoria(const QString& categoria, QStringList& linhas) const {
    for (const TInfRelatorio& r : itens_)
        if (r.Categoria == categoria) linhas << r.Titulo();
    return TextoLinhas(linhas);
}

QString TListRelatorios::ListaCodigos(QStringList& linhas) {
    linhas.clear();
    rascunho_.clear();
    for (const TInfRelatorio& r : itens_) linhas << r.Codigo;
    return TextoLinhas(linhas);
}

QString TListRelatorios::NomesArquivosPdf(QStringList& linhas) const {
    linhas.clear();
    for (const TInfRelatorio& r : itens_) linhas << r.NomeArquivoPdf();
    return TextoLinhas(linhas);
}

QString TListRelatorios::NomesArqRelatAnt(int categoria, QStringList& linhas, const QString& ano) const {
    // Raised before linhas is touched, so a bad category leaves the caller's list as it was.
    if (!CategoriaValida(categoria))
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TListRelatorios::NomesArqRelatAnt( int , TStringList*, AnsiString  ): "
                           "Parematro [Categ] fora da faixa esperada (") +
            QString::number(categoria) + QLatin1Char(')'));
    const QString chave = ChaveCategoriaRelatorio(categoria);
    // Appends, which lets NomesArqRelatAntCategorias gather several categories, and
    // NomesArqRelatAntAnos several years, in one list.
    for (const TInfRelatorio& r : itens_)
        if (r.Categoria == chave) linhas << r.NomeArquivoPdfAno(ano);
    return TextoLinhas(linhas);
}

void TListRelatorios::CriaPdfsVazios(const QString& pasta) const {
    QStringList nomes;
    NomesArquivosPdf(nomes);
    for (const QString& nome : nomes) {
        const QString caminho = MontaCaminho(pasta, nome);
        // A file already there is kept, so a finished report is not replaced by an empty one and
        // the call can be repeated.
        if (!Rotinasgerais::ExisteArquivo(caminho)) AAQUI::CriaArquivoVazioPdf(caminho, true);
    }
}

QString TListRelatorios::anexos(int categoria, QStringList& linhas, int nivel, int numero, bool ambas) {
    // Four spaces per level with a minimum of one: level 0 gives 1 space, level 2 gives 8.
    const QString recuo(qMax(1, 4 * nivel), QLatin1Char(' '));
    // A positive numero is put straight before the title: level 1 and numero 3 give four spaces
    // and "3.(31) ANTECIPAÇÃO TOTAL - Resumo Mensal". Zero or less gives no prefix.
    const QString prefixo = numero <= 0 ? QString() : QString::number(numero) + QLatin1Char('.');
    // TitulosDaCategoria appends, so titles left from an earlier call must be dropped first.
    rascunho_.clear();
    TitulosDaCategoria(ChaveCategoriaRelatorio(categoria), rascunho_);
    // Starts at 1 because the first title of a category is its divider page (30 for AntTot), which
    // is not listed as an annex. An empty category, or one with only the divider, adds nothing.
    for (int i = 1; i < rascunho_.size(); ++i)
        linhas << recuo + prefixo + rascunho_.at(i) + (ambas ? QStringLiteral(" e seus componentes") : QString());
    if (ambas) {
        linhas << recuo + prefixo + QStringLiteral("2 - DIVISÓRIA Antecipação Total e Seus Componentes");
        linhas << recuo + prefixo + QStringLiteral("3 - DIVISÓRIA Antecipação Parcial e Seus Componentes");
    }
    return TextoLinhas(linhas);
}

QString TListRelatorios::AnexosAntTotal(QStringList& linhas, int nivel, int numero) {
    return anexos(CategoriaAntTot, linhas, nivel, numero, false);
}

QString TListRelatorios::AnexosAntParcial(QStringList& linhas, int nivel, int numero) {
    return anexos(CategoriaAntParc, linhas, nivel, numero, false);
}

QString TListRelatorios::AnexosAntAmbas(QStringList& linhas, int nivel, int numero) {
    return anexos(CategoriaAntComum, linhas, nivel, numero, true);
}

// ---- the catalogue's contents ----------------------------------------------------------

namespace {

struct Entrada {
    int numero;
    int categoria;
    const char* arquivo;
    const char* descricao;
    const char* curta;
};

// Within a category the divider row must come first, because anexos leaves out the first one.
// Numbers must stay unique, as they also become the codes used for lookup and the start of the
// file names.
const Entrada kEntradas[] = {
    {20, CategoriaAntComum, "DivAntAmbas", "Divisoria Antecipação Ambas", "Divisoria Antecipação Ambas"},
    {21, CategoriaAntComum, "NotasOriundasOutrasUFs", "Relatório Notas Oriundas de outras UFs",
     "Relatório Notas Oriundas de outras UFs"},
    {30, CategoriaAntTot, "DivAntTot", "Div Ant Tot", "Div Ant Tot"},
    {31, CategoriaAntTot, "ResumoMensal", "Resumo Mensal", "Resumo Mensal"},
    {32, CategoriaAntTot, "Calculos", "Calculos por Ítens", "Calculos"},
    {33, CategoriaAntTot, "TotaisPorNota", "Totais Por Nota", "TotaisPorNota"},
    {34, CategoriaAntTot, "DaesAcatados", "Daes Pagos e Acatados", "DaesAcatados"},
    {35, CategoriaAntTot, "RetidosNaFonte", "Retidos ou Pagos Na Origem", "RetidosNaFonte"},
    {36, CategoriaAntTot, "AtAutosNoti", "Autos e Notificações Já Lavrados", "AtAutosNoti"},
    {37, CategoriaAntTot, "AtDenuncExp", "Denuncias Expontânes Já Apresentadas", "AtDenuncExp"},
    {38, CategoriaAntTot, "MvaAdotadas", "MVAs Aplicadas nos Cálculos", "MVAsAplicadas"},
    {39, CategoriaAntTot, "AtValOutrosAbatim", "Valores Outros Abatimentos", "AtValOutrosAbatim"},
    {40, CategoriaAntParc, "DivAntParc", "Div Ant Parcial", "Div Ant Parcial"},
    {41, CategoriaAntParc, "ResumoMensal", "Resumo Mensal", "Resumo Mensal"},
    {42, CategoriaAntParc, "Calculos", "Calculos por Ítem", "Calculos"},
    {43, CategoriaAntParc, "TotPorNota", "Totais Por Nota", "TotaisPorNota"},
    {44, CategoriaAntParc, "DaesAcatados", "Daes Pagos e Acatados", "DaesAcatados"},
    {45, CategoriaAntParc, "ApAutosNoti", "Autos e Notificações Já Lavrados", "ApAutosNoti"},
    {46, CategoriaAntParc, "ApDenuncExp", "Denuncias Expontânes Já Apresentadas", "ApDenuncExp"},
    {47, CategoriaAntParc, "ApValOutrosAbatim", "Valores Outros Abatimentos", "ApValOutrosAbatim"},
};

// The catalogue as the planned-report fill of the application database reads it.
std::vector<PreencheTabelasApl::EntradaRelatorio> CatalogoParaPreenchimento() {
    // Built from ListaRelatorios at each call, so it reflects the catalogue as it stands then.
    std::vector<PreencheTabelasApl::EntradaRelatorio> v;
    for (int i = 0; i < ListaRelatorios.Count(); ++i) {
        const TInfRelatorio& r = ListaRelatorios.Item(i);
        v.push_back({r.Codigo, r.Numero, r.Titulo()});
    }
    return v;
}

}  // namespace

void PreencheListaRelatorios() {
    // Clearing first makes a repeated fill replace the entries instead of doubling them.
    ListaRelatorios.Limpa();
    int sequencia = 0;
    for (const Entrada& e : kEntradas) {
        TInfRelatorio r;
        // The sequence counts from 1 across all categories, so report 30, the third row, gets "3";
        // the code is the report number as text.
        r.Atribui(QString::number(++sequencia), QString::number(e.numero), e.numero, ChaveCategoriaRelatorio(e.categoria),
                  TituloCategoriaRelatorio(e.categoria), QString::fromUtf8(e.arquivo), QString::fromUtf8(e.descricao),
                  QString::fromUtf8(e.curta));
        ListaRelatorios.Adiciona(r);
    }
    ListaRelatorios.Ok = true;
    // Hands over the function, not a copy of the entries.
    PreencheTabelasApl::DefineCatalogoRelatorios(&CatalogoParaPreenchimento);
}

void MontaCatalogoRelatorios() { PreencheListaRelatorios(); }

QString ListaAnexosAntTotal(QStringList& linhas, int nivel, int numero) {
    return ListaRelatorios.AnexosAntTotal(linhas, nivel, numero);
}

QString ListaAnexosAntParcial(QStringList& linhas, int nivel, int numero) {
    return ListaRelatorios.AnexosAntParcial(linhas, nivel, numero);
}

QString ListaAnexosAntAmbas(QStringList& linhas, int nivel, int numero) {
    return ListaRelatorios.AnexosAntAmbas(linhas, nivel, numero);
}

// Adds to linhas category by category without clearing it; the returned text covers the whole
// list.
QString NomesArqRelatAntCategorias(QStringList& linhas, const QString& ano) {
    for (int c = 0; c <= UltimaCategoriaRelatorio; ++c) ListaRelatorios.NomesArqRelatAnt(c, linhas, ano);
    return TextoLinhas(linhas);
}

QString NomesArqRelatAntAnos(QStringList& linhas, QStringList& anos) {
    linhas.clear();
    // A leading entry that starts with "SELECIONE" is a prompt, not a year. It is removed from the
    // caller's own list, not from a copy.
    if (!anos.isEmpty() && anos.first().left(9) == QLatin1String("SELECIONE")) anos.removeFirst();
    for (const QString& ano : anos) {
        NomesArqRelatAntCategorias(linhas, ano);
        // An empty line closes each year's block, the last one included.
        linhas << QString();
    }
    return TextoLinhas(linhas);
}

// ---- output folders --------------------------------------------------------------------

QString SegmentoNomeContribuinte(const QString& nome) {
    // Cut to 20 characters before filtering, so the segment can be shorter, and whatever follows
    // the 20th character of the trimmed name has no effect on the folder.
    return Geralbrevanton::SomenteAlfanumericos(nome.trimmed().left(20));
}

namespace {
// These overloads taking a pointer do the work for the public functions below. Each asks for its
// parent first, so the path DADOS_PN, taxpayer, resultados, PAF_ plus texto is created from the
// top down, with failures at any level going to the same list.
QString PastaDadosPn(QStringList* falhas) {
    return Garante(MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("DADOS_PN")), falhas);
}
QString PastaDadosPnContribuinte(const QString& nome, QStringList* falhas) {
    return Garante(MontaCaminho(PastaDadosPn(falhas), SegmentoNomeContribuinte(nome)), falhas);
}
QString PastaResultadosContribuinte(const QString& nome, QStringList* falhas) {
    return Garante(MontaCaminho(PastaDadosPnContribuinte(nome, falhas), QStringLiteral("resultados")), falhas);
}
QString PastaPafResultados(const QString& nome, const QString& texto, QStringList* falhas) {
    return Garante(MontaCaminho(PastaResultadosContribuinte(nome, falhas), QStringLiteral("PAF_") + texto), falhas);
}
}  // namespace

// The nullptr argument selects the pointer overload above, so this is not a recursive call.
QString PastaDadosPn() { return PastaDadosPn(nullptr); }

QString PastaDadosPnContribuinte(const QString& nome) { return PastaDadosPnContribuinte(nome, nullptr); }

QString PastaResultadosContribuinte(const QString& nome) { return PastaResultadosContribuinte(nome, nullptr); }

QString PastaPafResultados(const QString& nome, const QString& texto) { return PastaPafResultados(nome, texto, nullptr); }
QString PastaPafResultados(const QString& nome, const QString& texto, QStringList& falhas) {
    // Passing the address picks the pointer overload; passing falhas itself would call this same
    // function again.
    return PastaPafResultados(nome, texto, &falhas);
}

QString PastaRelatPdfs() { return Garante(MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Relat_PDFs"))); }

QString PastaRelatContribuinte(const QString& nome) {
    return Garante(MontaCaminho(PastaRelatPdfs(), SegmentoNomeContribuinte(nome)));
}

QString PastaTodosOsAnos(const QString& nome) {
    return Garante(MontaCaminho(PastaRelatContribuinte(nome), QStringLiteral("TodosOsAnos")));
}

QString PastaAntecip(const QString& nome) { return Garante(MontaCaminho(PastaTodosOsAnos(nome), QStringLiteral("Antecip"))); }

// PastaAntecip creates the folder before the files are written into it. The catalogue must already
// be filled, otherwise no file is made.
void PreparaPastaAntecip(const QString& nome) { ListaRelatorios.CriaPdfsVazios(PastaAntecip(nome)); }
