// Record 50 in its three layouts as data: the fields of each layout, the
// row of layout 3 in TIPO50, and for every exchange of the members the
// dataset columns or grid rows they go to and come from.
#include "imports/sintegra/TSintegraReg50.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "imports/sintegra/geralLibSintegra.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "text/ValueText.h"

#include <QIODevice>
#include <QTableWidget>

using Rotinasgerais::Erro;
using M = TSintegraReg50::Membro;
using C = TSintegraReg50::Coluna;
using L = TSintegraReg50::Linha;

namespace {

using V = ValorColunaSint;

// Layouts 1 and 2: the old field layout, with the sub-series and a CFOP of
// three digits.
std::vector<CampoSintDef> CamposAntigos(const char* campo0) {
    // The widths add up to 126: 56 characters up to cfop, five amounts of 13, 4 for the rate and 1
    // for the situation. A field's position here is also the number under which PreencheCampos
    // fills it, so CamposDataSet1 and CamposTipo50Antigo have to list their columns in this same
    // order. campo0 is just the name of field 0, the one point in which layouts 1 and 2 differ.
    return {
        {campo0, 'X', 2, 0, "", false},
        {"cnpj", 'N', 14, 0, "", false},
        {"inscricao", 'X', 14, 0, "", false},
        {"dataEmissao", 'D', 8, 0, "", false},
        {"uf", 'X', 2, 0, "", false},
        {"modelo", 'N', 2, 0, "", false},
        {"serie", 'X', 3, 0, "", false},
        {"subserie", 'X', 2, 0, "", false},
        {"numero", 'N', 6, 0, "", false},
        {"cfop", 'N', 3, 0, "", false},
        {"vlrTotal", 'N', 13, 2, "", false},
        {"bc", 'N', 13, 2, "", false},
        {"vlrIcms", 'N', 13, 2, "", false},
        {"isentas", 'N', 13, 2, "", false},
        {"outras", 'N', 13, 2, "", false},
        {"aliqIcms", 'N', 4, 2, "", false},
        {"situacaoNota", 'X', 1, 0, "", false},
    };
}

// The definition is built on the first call and then shared by every object of the layout. Table
// name and column list stay empty because this layout has no row of its own to insert; its
// PassaParaTabela raises instead.
const RegistroSintDef& Def1() {
    static const RegistroSintDef d{"50", "", CamposAntigos("codtipo10"), {}, FormaInsertSint::ColunaAColuna, true};
    return d;
}

const RegistroSintDef& Def2() {
    static const RegistroSintDef d{"50", "", CamposAntigos("tiporeg"), {}, FormaInsertSint::ColunaAColuna, true};
    return d;
}

// The last number of each column entry is the index of the field that supplies it: CFOP takes
// field 8, SituacaoNota field 16. The two keys carry -1 because they come from ChavesSint and not
// from a field. A field added in the middle shifts the later indices, and with them
// CampoTipoEmitente3 and the order of CamposDataSet3 and ColunasTipo50_3.
const RegistroSintDef& Def3() {
    static const RegistroSintDef d{
        "50",
        "TIPO50",
        {
            {"tipo", 'X', 2, 0, "", false},
            {"cnpj", 'N', 14, 0, "", false},
            {"inscricao", 'X', 14, 0, "", false},
            {"dataEmissao", 'D', 8, 0, "", false},
            {"uf", 'X', 2, 0, "", false},
            {"modelo", 'N', 2, 0, "", false},
            {"serie", 'X', 3, 0, "", false},
            {"numero", 'N', 6, 0, "", false},
            {"cfop", 'N', 4, 0, "", false},
            {"TipoEmitente", 'X', 1, 0, "", false},
            {"vlrTotal", 'N', 13, 2, "", false},
            {"bc", 'N', 13, 2, "", false},
            {"vlrIcms", 'N', 13, 2, "", false},
            {"isentas", 'N', 13, 2, "", false},
            {"outras", 'N', 13, 2, "", false},
            {"aliqIcms", 'N', 4, 2, "", false},
            {"situacaoNota", 'X', 1, 0, "", false},
        },
        {
            // SUBSERIE is not named: it stays NULL. The note number goes in
            // as a text literal.
            {"codigo", V::Codigo, -1},
            {"codtipo10", V::CodTipo10, -1},
            {"Tipo", V::TextoOuNulo, 0},
            {"CNPJ", V::TextoOuNulo, 1},
            {"InscEstadual", V::TextoOuNulo, 2},
            {"Data", V::Data, 3},
            {"UF", V::TextoOuNulo, 4},
            {"Modelo", V::TextoOuNulo, 5},
            {"Serie", V::TextoOuNulo, 6},
            {"Numero", V::InteiroEmTexto, 7},
            {"CFOP", V::TextoOuNulo, 8},
            {"TipoEmitente", V::TextoOuNulo, 9},
            {"ValorTotal", V::Numero, 10},
            {"BCIcms", V::Numero, 11},
            {"ValorIcms", V::Numero, 12},
            {"Isenta_NTribu", V::Numero, 13},
            {"Outras", V::Numero, 14},
            {"AliqIcms", V::Numero, 15},
            {"SituacaoNota", V::TextoOuNulo, 16},
        },
        FormaInsertSint::ColunaAColuna,
        true,
    };
    return d;
}

// ------------------------------------------------ members and dataset columns

// GravaNoDataSet of layouts 1 and 2.
const std::vector<C> GravaDataSetAntigo{
    {M::tipoRegistro, "codtipo10"}, {M::cnpj, "cnpj"},       {M::inscricao, "inscricao"},
    {M::dataEmissao, "dataEmissao"}, {M::uf, "uf"},          {M::modelo, "modelo"},
    {M::serie, "serie"},             {M::subserie, "subserie"}, {M::numero, "numero"},
    {M::cfop, "cfop"},               {M::tipoEmitente, "tipoEmitente"}, {M::vlrTotal, "vlrTotal"},
    {M::bc, "bc"},                   {M::vlrIcms, "vlrIcms"},  {M::isentas, "isentas"},
    {M::outras, "outras"},           {M::aliqIcms, "aliqIcms"}, {M::situacaoNota, "situacaoNota"},
    {M::vlrIpi, "vlrIpi"},
};

// GravaNoDataSet of layout 3: "tipo" for the record type, no sub-series.
const std::vector<C> GravaDataSet3{
    {M::tipoRegistro, "tipo"},       {M::cnpj, "cnpj"},       {M::inscricao, "inscricao"},
    {M::dataEmissao, "dataEmissao"}, {M::uf, "uf"},          {M::modelo, "modelo"},
    {M::serie, "serie"},             {M::numero, "numero"},  {M::cfop, "cfop"},
    {M::tipoEmitente, "tipoEmitente"}, {M::vlrTotal, "vlrTotal"}, {M::bc, "bc"},
    {M::vlrIcms, "vlrIcms"},         {M::isentas, "isentas"}, {M::outras, "outras"},
    {M::aliqIcms, "aliqIcms"},       {M::situacaoNota, "situacaoNota"}, {M::vlrIpi, "vlrIpi"},
};

// LeDoDataSet of layouts 1 and 2: the ICMS amount and rate come from "icms"
// and "aliq", which GravaNoDataSet does not write.
const std::vector<C> LeDataSetAntigo{
    {M::tipoRegistro, "codtipo10"}, {M::cnpj, "cnpj"},       {M::inscricao, "inscricao"},
    {M::dataEmissao, "dataEmissao"}, {M::uf, "uf"},          {M::modelo, "modelo"},
    {M::serie, "serie"},             {M::subserie, "subserie"}, {M::numero, "numero"},
    {M::cfop, "cfop"},               {M::tipoEmitente, "tipoEmitente"}, {M::vlrTotal, "vlrTotal"},
    {M::bc, "bc"},                   {M::vlrIcms, "icms"},     {M::isentas, "isentas"},
    {M::outras, "outras"},           {M::aliqIcms, "aliq"},    {M::situacaoNota, "situacaoNota"},
    {M::vlrIpi, "vlrIpi"},
};

// LeDoDataSet of layout 3: the key, then mostly the columns of TIPO50 (the
// record type from "codtipo10").
const std::vector<C> LeDataSet3{
    {M::codigoDoDataSet, "codigo"},  {M::tipoRegistro, "codtipo10"}, {M::cnpj, "cnpj"},
    {M::inscricao, "INSCESTADUAL"},  {M::dataEmissao, "DATA"},     {M::uf, "uf"},
    {M::modelo, "modelo"},           {M::serie, "serie"},          {M::numero, "numero"},
    {M::cfop, "cfop"},               {M::tipoEmitente, "tipoEmitente"}, {M::vlrTotal, "VALORTOTAL"},
    {M::bc, "BCICMS"},               {M::vlrIcms, "VALORICMS"},    {M::isentas, "ISENTA_NTRIBU"},
    {M::outras, "outras"},           {M::aliqIcms, "ALIQICMS"},    {M::situacaoNota, "SITUACAONOTA"},
};

// The columns of TIPO50 as LeDoDataSetAntigo reads them.
const std::vector<C> ColunasTipo50Antigo{
    {M::tipoRegistro, "Tipo"},    {M::cnpj, "CNPJ"},       {M::inscricao, "InscEstadual"},
    {M::dataEmissao, "Data"},     {M::uf, "UF"},           {M::modelo, "Modelo"},
    {M::serie, "Serie"},          {M::subserie, "SubSerie"}, {M::numero, "Numero"},
    {M::cfop, "CFOP"},            {M::tipoEmitente, "TipoEmitente"}, {M::vlrTotal, "ValorTotal"},
    {M::bc, "BCIcms"},            {M::vlrIcms, "ValorIcms"}, {M::isentas, "Isenta_NTribu"},
    {M::outras, "Outras"},        {M::aliqIcms, "AliqIcms"}, {M::situacaoNota, "SituacaoNota"},
};
// LeDoDataSetAntigo of layout 3 uses this one list twice, for the members and for the fields. For
// the fields the position counts, so the 17 entries have to stay in the field order of Def3, with
// numero at 7 and tipoEmitente at 9.
const std::vector<C> ColunasTipo50_3{
    {M::tipoRegistro, "Tipo"},    {M::cnpj, "CNPJ"},       {M::inscricao, "InscEstadual"},
    {M::dataEmissao, "Data"},     {M::uf, "UF"},           {M::modelo, "Modelo"},
    {M::serie, "Serie"},          {M::numero, "Numero"},   {M::cfop, "CFOP"},
    {M::tipoEmitente, "TipoEmitente"}, {M::vlrTotal, "ValorTotal"}, {M::bc, "BCIcms"},
    {M::vlrIcms, "ValorIcms"},    {M::isentas, "Isenta_NTribu"}, {M::outras, "Outras"},
    {M::aliqIcms, "AliqIcms"},    {M::situacaoNota, "SituacaoNota"},
};
// The fields of layouts 1 and 2, which have no issuer type, from the same
// columns.
const std::vector<C> CamposTipo50Antigo{
    {M::tipoRegistro, "Tipo"},    {M::cnpj, "CNPJ"},       {M::inscricao, "InscEstadual"},
    {M::dataEmissao, "Data"},     {M::uf, "UF"},           {M::modelo, "Modelo"},
    {M::serie, "Serie"},          {M::subserie, "SubSerie"}, {M::numero, "Numero"},
    {M::cfop, "CFOP"},            {M::vlrTotal, "ValorTotal"}, {M::bc, "BCIcms"},
    {M::vlrIcms, "ValorIcms"},    {M::isentas, "Isenta_NTribu"}, {M::outras, "Outras"},
    {M::aliqIcms, "AliqIcms"},    {M::situacaoNota, "SituacaoNota"},
};

// PreencheDoDataSet: the fields of layout 1 from the columns that its
// LeDoDataSet reads; those of layout 3 from its own columns.
const std::vector<C> CamposDataSet1{
    {M::tipoRegistro, "codtipo10"}, {M::cnpj, "cnpj"},    {M::inscricao, "inscricao"},
    {M::dataEmissao, "dataEmissao"}, {M::uf, "uf"},       {M::modelo, "modelo"},
    {M::serie, "serie"},            {M::subserie, "subserie"}, {M::numero, "numero"},
    {M::cfop, "cfop"},              {M::vlrTotal, "vlrTotal"}, {M::bc, "bc"},
    {M::vlrIcms, "icms"},           {M::isentas, "isentas"}, {M::outras, "outras"},
    {M::aliqIcms, "aliq"},          {M::situacaoNota, "situacaoNota"},
};
// The entries follow the field order of Def3. Field 0 comes from "tipo" here, while LeDataSet3
// takes the member tipoRegistro from "codtipo10"; PreencheDoDataSet uses both lists, so its row
// needs both columns.
const std::vector<C> CamposDataSet3{
    {M::tipoRegistro, "tipo"},      {M::cnpj, "cnpj"},     {M::inscricao, "INSCESTADUAL"},
    {M::dataEmissao, "DATA"},       {M::uf, "uf"},         {M::modelo, "modelo"},
    {M::serie, "serie"},            {M::numero, "numero"}, {M::cfop, "cfop"},
    {M::tipoEmitente, "tipoEmitente"}, {M::vlrTotal, "VALORTOTAL"}, {M::bc, "BCICMS"},
    {M::vlrIcms, "VALORICMS"},      {M::isentas, "ISENTA_NTRIBU"}, {M::outras, "outras"},
    {M::aliqIcms, "ALIQICMS"},      {M::situacaoNota, "SITUACAONOTA"},
};
// Index of TipoEmitente in Def3, counted from 0: tipo is 0, cfop is 8, TipoEmitente is 9. It has
// to move along with the field.
constexpr int CampoTipoEmitente3 = 9;

// ------------------------------------------------------------ grid rows

const std::vector<L> LinhasGradeAntigo{
    {M::tipoRegistro, 0}, {M::cnpj, 1},      {M::inscricao, 2},  {M::dataEmissao, 3}, {M::uf, 4},
    {M::modelo, 5},       {M::serie, 6},     {M::subserie, 7},   {M::numero, 8},      {M::cfop, 9},
    {M::tipoEmitente, 10}, {M::vlrTotal, 11}, {M::bc, 12},       {M::vlrIcms, 13},    {M::isentas, 14},
    {M::outras, 15},      {M::aliqIcms, 16}, {M::situacaoNota, 17}, {M::vlrIpi, 18},
};
// Layout 3 has no sub-series: row 7 is neither written nor read.
const std::vector<L> LinhasGrade3{
    {M::tipoRegistro, 0}, {M::cnpj, 1},      {M::inscricao, 2},  {M::dataEmissao, 3}, {M::uf, 4},
    {M::modelo, 5},       {M::serie, 6},     {M::numero, 8},     {M::cfop, 9},        {M::tipoEmitente, 10},
    {M::vlrTotal, 11},    {M::bc, 12},       {M::vlrIcms, 13},   {M::isentas, 14},    {M::outras, 15},
    {M::aliqIcms, 16},    {M::situacaoNota, 17}, {M::vlrIpi, 18},
};
// One more than the highest row, 18 for vlrIpi. Layout 3 needs the same count although it skips
// row 7, because its later members keep the rows they have in the old layouts.
constexpr int LinhasDaGrade = 19;

// A cell without an item reads as empty text, the same as an item whose text is empty, so a grid
// that was filled in part can still be read.
QString celula(const QTableWidget& grade, int linha, int coluna) {
    const QTableWidgetItem* item = grade.item(linha, coluna);
    return item ? item->text() : QString();
}

// The issuer type of a stored row: "1" and "P" are the taxpayer itself, any
// other mark a third party; no mark stays none.
QString TipoEmitenteDaColuna(const QString& texto) {
    // Trimmed first, so that a column of blanks counts as no mark. " 1 " gives "P", "0" gives "T",
    // and blanks alone give the empty text. The comparison respects case: a small "p" gives "T".
    const QString t = Rotinasgerais::Trim(texto);
    if (t.isEmpty()) return {};
    return t == QLatin1String("1") || t == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T");
}

// Used by the PassaParaTabela of layouts 1 and 2, whose messages differ in nothing but the class
// name.
QString MensagemNaoConcluida(const char* classe) {
    return QStringLiteral("ERRO ROTINA ") + QLatin1String(classe) +
           QStringLiteral("::PassaParaTabela: ROTINA AINTA NÃO CONCLUÍDA");
}

}  // namespace

// ------------------------------------------------------------ record 50

TSintegraReg50::TSintegraReg50() = default;

// Turns a name from the column and row tables into the address of that member in this object.
// Callers test texto, then inteiro, and otherwise dereference real without a test. A new Membro
// therefore needs its case here, or all three pointers stay null and that last branch dereferences
// a null pointer.
TSintegraReg50::Ref TSintegraReg50::ref(Membro m) {
    Ref r;
    switch (m) {
        case M::codigoDoDataSet: r.texto = &codigoDoDataSet; break;
        case M::tipoRegistro: r.texto = &tipoRegistro; break;
        case M::cnpj: r.texto = &cnpj; break;
        case M::inscricao: r.texto = &inscricao; break;
        case M::dataEmissao: r.texto = &dataEmissao; break;
        case M::uf: r.texto = &uf; break;
        case M::modelo: r.texto = &modelo; break;
        case M::serie: r.texto = &serie; break;
        case M::subserie: r.texto = &subserie; break;
        // The one integer member; the exchanges convert it with whole-number routines instead of
        // the floating ones.
        case M::numero: r.inteiro = &numero; break;
        case M::cfop: r.texto = &cfop; break;
        case M::tipoEmitente: r.texto = &tipoEmitente; break;
        case M::vlrTotal: r.real = &vlrTotal; break;
        case M::bc: r.real = &bc; break;
        case M::vlrIcms: r.real = &vlrIcms; break;
        case M::isentas: r.real = &isentas; break;
        case M::outras: r.real = &outras; break;
        case M::aliqIcms: r.real = &aliqIcms; break;
        case M::situacaoNota: r.texto = &situacaoNota; break;
        case M::vlrIpi: r.real = &vlrIpi; break;
    }
    return r;
}

// The base has no column or row table of its own, so its exchanges leave dataset, grid and members
// as they are. Each of the three layouts overrides them with its own tables.
void TSintegraReg50::GravaNoDataSet(fb::Table&) {}

// Nothing is read here, so the answer is the state that lido already had.
bool TSintegraReg50::LeDoDataSet(const fb::Query&) { return lido; }

void TSintegraReg50::GravaNaGrade(QTableWidget&, int) {}

bool TSintegraReg50::LeDaGrade(const QTableWidget&, int) { return lido; }

void TSintegraReg50::Limpa() {}

// The split reaches the base's fields and leaves the typed members at their earlier values. In
// layouts 1 and 2, MontaRegistro after a Desmonta therefore still writes the old members and not
// the line just split.
QString TSintegraReg50::Desmonta(const QString& linha) {
    desmontaTexto(linha);
    return {};
}

// The length is checked after the declaration because it is the sum of the fields just declared. A
// layout change that keeps the record length has to balance: layout 3 drops the 2 characters of
// subserie and spends them on a wider cfop and the issuer type.
void TSintegraReg50::DeclaraCampos50(const RegistroSintDef& def) {
    DeclaraCampos(def);
    if (SomaTamanhos() != 126) Rotinasgerais::Aviso(QStringLiteral("registro tipo 50 com tamanho diferente de 126"));
}

// Leaves out codigoDoDataSet, which layout 3's Limpa clears itself, and does not touch the base's
// fields: those keep their values until they are filled or declared again.
void TSintegraReg50::LimpaMembros() {
    lido = false;
    // The loop runs over addresses so that the members themselves are emptied and not copies. A
    // new text member has to be added to this list, or it carries its value over into the next
    // record.
    for (QString* t : {&tipoRegistro, &cnpj, &inscricao, &dataEmissao, &uf, &modelo, &serie, &subserie, &cfop,
                       &tipoEmitente, &situacaoNota})
        t->clear();
    numero = 0;
    for (double* d : {&vlrTotal, &bc, &vlrIcms, &isentas, &outras, &aliqIcms, &vlrIpi}) *d = 0;
}

// Works on the row as the dataset stands and neither opens it for editing nor posts it; that
// belongs to the callers. A floating member goes in as FloatToStr text, while LeColunas takes it
// back with AsFloat.
void TSintegraReg50::GravaColunas(fb::Table& dataset, const std::vector<Coluna>& colunas) {
    for (const Coluna& c : colunas) {
        const Ref r = ref(c.membro);
        fb::TableField campo = dataset.FieldByName(QLatin1String(c.nome));
        if (r.texto) campo.setAsString(*r.texto);
        else if (r.inteiro) campo.setAsInteger(*r.inteiro);
        else campo.setAsString(text::FloatToStr(*r.real));
    }
}

// Members are overwritten one by one in the order of the list. If the dataset raises part-way, the
// earlier members already hold the new row and the later ones still the old one. Members that the
// list does not name keep their values.
void TSintegraReg50::LeColunas(const fb::Query& dataset, const std::vector<Coluna>& colunas) {
    for (const Coluna& c : colunas) {
        const Ref r = ref(c.membro);
        const fb::Field campo = dataset.FieldByName(QLatin1String(c.nome));
        if (r.texto) *r.texto = campo.AsString();
        else if (r.inteiro) *r.inteiro = campo.AsInteger();
        else *r.real = campo.AsFloat();
    }
}

// The position in the list is the field number, and the member serves just to choose the
// conversion; its value is neither read nor changed. For example, entry 8 of CamposTipo50Antigo is
// Numero, an integer member, so a column value of 123 puts "123" into field 8. In the lists of
// layout 3 the same member is entry 7.
void TSintegraReg50::PreencheCampos(const fb::Query& dataset, const std::vector<Coluna>& colunas) {
    for (size_t i = 0; i < colunas.size(); ++i) {
        const Coluna& c = colunas[i];
        const Ref r = ref(c.membro);
        const fb::Field campo = dataset.FieldByName(QLatin1String(c.nome));
        QString texto;
        if (r.texto) texto = campo.AsString();
        else if (r.inteiro) texto = QString::number(campo.AsInteger());
        else texto = text::FloatToStr(campo.AsFloat());
        AtribuiValorCampo(int(i), texto);
    }
}

void TSintegraReg50::GravaLinhas(QTableWidget& grade, int coluna, const std::vector<Linha>& linhas) {
    // The grid is enlarged where needed and never cut down: writing column 4 into a grid with 3
    // columns leaves it with 5. This has to come before the loop, since an item can be placed only
    // in a cell that exists.
    if (grade.rowCount() < LinhasDaGrade) grade.setRowCount(LinhasDaGrade);
    if (grade.columnCount() <= coluna) grade.setColumnCount(coluna + 1);
    for (const Linha& l : linhas) {
        const Ref r = ref(l.membro);
        // An item already in the cell gets new text and keeps its other properties, such as font
        // and flags. A newly created item belongs to the grid once setItem has taken it.
        const QString texto = r.texto ? *r.texto : r.inteiro ? QString::number(*r.inteiro) : text::FloatToStr(*r.real);
        // janela: a field of the record, of its fixed width, that LeLinhas reads back whole
        if (QTableWidgetItem* item = grade.item(l.linha, coluna)) item->setText(texto);  // janela: read back whole
        else grade.setItem(l.linha, coluna, new QTableWidgetItem(texto));  // janela: read back whole
    }
}

// Does not check the size of the grid: a row or column outside it yields no item and so the empty
// text. Text members then become empty, while number members hand that empty text to the
// converter.
void TSintegraReg50::LeLinhas(const QTableWidget& grade, int coluna, const std::vector<Linha>& linhas) {
    // The order of the list decides what is kept when a conversion raises: with LinhasGradeAntigo,
    // a bad number in row 8 leaves the members of rows 0 to 7 already replaced.
    for (const Linha& l : linhas) {
        const Ref r = ref(l.membro);
        const QString texto = celula(grade, l.linha, coluna);
        if (r.texto) *r.texto = texto;
        else if (r.inteiro) *r.inteiro = text::StrToInt(texto);
        else *r.real = text::StrToFloat(texto);
    }
}

// Builds the line from the typed members without consulting the declared fields, so order and
// widths repeat those of CamposAntigos by hand. A change to one has to be made in the other.
QString TSintegraReg50::TextoForma1() {
    using namespace geralLibSintegra;
    // The member itself is set, so whatever record type a dataset or grid had supplied is replaced
    // by "50" once the text is built.
    tipoRegistro = QStringLiteral("50");
    const QString isento = QStringLiteral("ISENTO");
    // The exempt mark has to be recognised before the digits are picked out, since it contains
    // none and would vanish. " Isento " becomes "ISENTO", and "123.456/7" becomes "1234567".
    const QString insc = Rotinasgerais::Trim(inscricao).toUpper() == isento ? isento : ApenasDigitos(inscricao);
    QString t = tipoRegistro;
    t += MontaCampoN(cnpj, 14, 0, QStringLiteral("cnpj"));
    t += MontaCampoX(insc, 14);
    t += MontaCampoD(dataEmissao);
    t += MontaCampoX(uf, 2);
    t += MontaCampoN(modelo, 2, 0, QStringLiteral("modelo"));
    t += MontaCampoX(serie, 3);
    t += MontaCampoX(subserie, 2);
    // The conversion to double loses nothing, as a double holds every 32-bit integer exactly.
    t += MontaCampoN(double(numero), 6, 0, QStringLiteral("numero"));
    t += MontaCampoN(cfop, 3, 0, QStringLiteral("cfop"));
    // The 13 is the whole width with the two decimals included: 56 characters before the amounts,
    // five times 13, then 4 and 1 make the 126 of the line.
    t += MontaCampoN(vlrTotal, 13, 2, QStringLiteral("vlrTotal"));
    t += MontaCampoN(bc, 13, 2, QStringLiteral("bc"));
    t += MontaCampoN(vlrIcms, 13, 2, QStringLiteral("vlrIcms"));
    t += MontaCampoN(isentas, 13, 2, QStringLiteral("isentas"));
    t += MontaCampoN(outras, 13, 2, QStringLiteral("outras"));
    t += MontaCampoN(aliqIcms, 4, 2, QStringLiteral("aliqIcms"));
    t += MontaCampoX(situacaoNota, 1);
    return t;
}

// Form 2 keeps only the digits of the registration (so "ISENTO" becomes
// blanks), form 3 its letters and digits.
QString TSintegraReg50::TextoForma2ou3(bool forma3) {
    using namespace geralLibSintegra;
    // As in form 1 the member is overwritten with "50". Without the sub-series the note number
    // starts at position 46 instead of 48; the four-digit cfop and the issuer type fill the gap,
    // so the amounts start at position 57 in both forms.
    tipoRegistro = QStringLiteral("50");
    QString t = tipoRegistro;
    t += MontaCampoN(cnpj, 14, 0, QStringLiteral("cnpj"));
    // A registration "P-123.4" gives "1234" in form 2 and "P1234" in form 3.
    t += MontaCampoX(forma3 ? ApenasLetrasDigitos(inscricao) : ApenasDigitos(inscricao), 14);
    t += MontaCampoD(dataEmissao);
    t += MontaCampoX(uf, 2);
    t += MontaCampoN(modelo, 2, 0, QStringLiteral("modelo"));
    t += MontaCampoX(serie, 3);
    t += MontaCampoN(double(numero), 6, 0, QStringLiteral("numero"));
    t += MontaCampoN(cfop, 4, 0, QStringLiteral("cfop"));
    t += MontaCampoX(tipoEmitente, 1);
    t += MontaCampoN(vlrTotal, 13, 2, QStringLiteral("vlrTotal"));
    t += MontaCampoN(bc, 13, 2, QStringLiteral("bc"));
    t += MontaCampoN(vlrIcms, 13, 2, QStringLiteral("vlrIcms"));
    t += MontaCampoN(isentas, 13, 2, QStringLiteral("isentas"));
    t += MontaCampoN(outras, 13, 2, QStringLiteral("outras"));
    t += MontaCampoN(aliqIcms, 4, 2, QStringLiteral("aliqIcms"));
    t += MontaCampoX(situacaoNota, 1);
    return t;
}

qint64 TSintegraReg50::GravaLinha(QIODevice& arquivo) {
    // MontaRegistro is virtual, so the line comes from the layout's own source: the members in
    // layouts 1 and 2, the fields in layout 3. A full write returns 128, the 126 characters and
    // the line end at one byte each; a smaller result is left to the caller. The line end is
    // already complete, so the device must not be opened in text mode, which on Windows would add
    // a second CR.
    return arquivo.write(text::Cp1252::encode(MontaRegistro() + QStringLiteral("\r\n")));
}

// ------------------------------------------------------------ layout 1

TSintegraReg50_1::TSintegraReg50_1() {
    // These calls stand in each layout's constructor because, while the base is being constructed,
    // the layout's overrides cannot be reached yet.
    TSintegraReg50_1::Limpa();
    TSintegraReg50_1::DefineCampos();
    lido = false;
}

void TSintegraReg50_1::DefineCampos() { DeclaraCampos50(Def1()); }

// The fields only; the members and lido stay as they are.
void TSintegraReg50_1::PreencheDoDataSet(const fb::Query& dataset) { PreencheCampos(dataset, CamposDataSet1); }

// The caller has to have the row ready for writing, since no Edit is called here. Issuer type and
// IPI amount go out too, although this layout has no field for them: they live in the members
// alone.
void TSintegraReg50_1::GravaNoDataSet(fb::Table& dataset) {
    lido = false;
    GravaColunas(dataset, GravaDataSetAntigo);
}

bool TSintegraReg50_1::LeDoDataSet(const fb::Query& dataset) {
    // Set before the columns are read, so lido is true even after a read that raised part-way; it
    // tells the direction of the last exchange and not that every member was filled.
    lido = true;
    LeColunas(dataset, LeDataSetAntigo);
    return lido;
}

// Layouts 1 and 2 share one row table, so a grid column written by one can be read by the other.
void TSintegraReg50_1::GravaNaGrade(QTableWidget& grade, int coluna) {
    lido = false;
    GravaLinhas(grade, coluna, LinhasGradeAntigo);
}

bool TSintegraReg50_1::LeDaGrade(const QTableWidget& grade, int coluna) {
    lido = true;
    LeLinhas(grade, coluna, LinhasGradeAntigo);
    return lido;
}

void TSintegraReg50_1::Limpa() { LimpaMembros(); }

// The line follows the members. PreencheDoDataSet of this layout fills just the fields, so the
// members have to be set by LeDoDataSet, LeDaGrade, LeDoDataSetAntigo or directly before this
// call.
QString TSintegraReg50_1::MontaRegistro() { return TextoForma1(); }

// Both stores are filled from the same row in two passes, so the line and the fields describe the
// same note afterwards. The issuer type reaches the member alone, as the layout has no field for
// it. lido stays as it was.
void TSintegraReg50_1::LeDoDataSetAntigo(const fb::Query& dataset) {
    LeColunas(dataset, ColunasTipo50Antigo);
    PreencheCampos(dataset, CamposTipo50Antigo);
}

qint64 TSintegraReg50_1::GravaNoArquivo(QIODevice& arquivo) { return GravaLinha(arquivo); }

void TSintegraReg50_1::PassaParaTabela(const QString&, QStringList&) {
    throw Erro(MensagemNaoConcluida("TSintegraReg50_1"));
}

// ------------------------------------------------------------ layout 2

TSintegraReg50_2::TSintegraReg50_2() {
    TSintegraReg50_2::Limpa();
    TSintegraReg50_2::DefineCampos();
    lido = false;
}

void TSintegraReg50_2::DefineCampos() { DeclaraCampos50(Def2()); }

// The members only, through LeDoDataSet.
void TSintegraReg50_2::PreencheDoDataSet(const fb::Query& dataset) { LeDoDataSet(dataset); }

// Uses the same column table as layout 1; a column added to GravaDataSetAntigo appears in the
// exchanges of both layouts.
void TSintegraReg50_2::GravaNoDataSet(fb::Table& dataset) {
    lido = false;
    GravaColunas(dataset, GravaDataSetAntigo);
}

bool TSintegraReg50_2::LeDoDataSet(const fb::Query& dataset) {
    lido = true;
    LeColunas(dataset, LeDataSetAntigo);
    return lido;
}

void TSintegraReg50_2::GravaNaGrade(QTableWidget& grade, int coluna) {
    lido = false;
    GravaLinhas(grade, coluna, LinhasGradeAntigo);
}

bool TSintegraReg50_2::LeDaGrade(const QTableWidget& grade, int coluna) {
    lido = true;
    LeLinhas(grade, coluna, LinhasGradeAntigo);
    return lido;
}

void TSintegraReg50_2::Limpa() { LimpaMembros(); }

// The text form of the note's year: up to 2002 the old layout, 2003 the new
// positions with the registration's digits only, from 2004 the new
// positions with its letters and digits.
QString TSintegraReg50_2::MontaRegistro() {
    // The note's date decides, not the class of the object, so dataEmissao has to be filled before
    // the call. An object of layout 2 can thus write a line whose positions differ from its
    // declared fields, which keep the old layout.
    const QString codigoEstrutura = geralLibSintegra::CodigoEstruturaDaData(dataEmissao);
    if (codigoEstrutura == QLatin1String("1")) return TextoForma1();
    // Code "2" passes false and gives form 2; any code other than "1" and "2" gives form 3.
    return TextoForma2ou3(codigoEstrutura != QLatin1String("2"));
}

// Unlike PreencheDoDataSet of this layout, which sets the members alone, this fills the fields as
// well and does not change lido.
void TSintegraReg50_2::LeDoDataSetAntigo(const fb::Query& dataset) {
    LeColunas(dataset, ColunasTipo50Antigo);
    PreencheCampos(dataset, CamposTipo50Antigo);
}

qint64 TSintegraReg50_2::GravaNoArquivo(QIODevice& arquivo) { return GravaLinha(arquivo); }

void TSintegraReg50_2::PassaParaTabela(const QString&, QStringList&) {
    throw Erro(MensagemNaoConcluida("TSintegraReg50_2"));
}

// ------------------------------------------------------------ layout 3

TSintegraReg50_3::TSintegraReg50_3() {
    TSintegraReg50_3::Limpa();
    TSintegraReg50_3::DefineCampos();
    lido = false;
}

void TSintegraReg50_3::DefineCampos() { DeclaraCampos50(Def3()); }

// The members through LeDoDataSet, then the fields from the row's columns.
void TSintegraReg50_3::PreencheDoDataSet(const fb::Query& dataset) {
    // Sets the members and lido from the row; the fields need the separate pass that follows,
    // because neither store is derived from the other.
    LeDoDataSet(dataset);
    PreencheCampos(dataset, CamposDataSet3);
    // PreencheCampos has just put the column's own mark into this field, so the translation has to
    // come after it: a stored "1" becomes "P" in the field, and with it in the record line, while
    // the member tipoEmitente still holds "1".
    Campo(CampoTipoEmitente3)
        .AtribuiValor(TipoEmitenteDaColuna(dataset.FieldByName(QStringLiteral("tipoEmitente")).AsString()));
}

void TSintegraReg50_3::GravaNoDataSet(fb::Table& dataset) {
    lido = false;
    // The row is put into edit state before the columns are assigned, which layouts 1 and 2 leave
    // to their caller. Posting it remains the caller's task here too.
    dataset.Edit();
    GravaColunas(dataset, GravaDataSet3);
}

// LeDataSet3 names neither subserie nor vlrIpi, so these two members keep what they held before;
// call Limpa first when the object is reused.
bool TSintegraReg50_3::LeDoDataSet(const fb::Query& dataset) {
    lido = true;
    LeColunas(dataset, LeDataSet3);
    return lido;
}

// A cell in row 7 keeps whatever it showed, for instance the sub-series of a note of the old
// layout written to that column earlier.
void TSintegraReg50_3::GravaNaGrade(QTableWidget& grade, int coluna) {
    lido = false;
    GravaLinhas(grade, coluna, LinhasGrade3);
}

bool TSintegraReg50_3::LeDaGrade(const QTableWidget& grade, int coluna) {
    lido = true;
    LeLinhas(grade, coluna, LinhasGrade3);
    return lido;
}

// Clears codigoDoDataSet in addition to the common members and sets the table name again from
// Def3. The member codigo, which keys the INSERT, is not reset here.
void TSintegraReg50_3::Limpa() {
    LimpaMembros();
    codigoDoDataSet.clear();
    nomeTabela = QLatin1String(Def3().tabela);
}

// The line comes from the base's fields, the reverse of layouts 1 and 2. Members changed directly,
// or by LeDoDataSet or LeDaGrade, do not show in it; PreencheDoDataSet, LeDoDataSetAntigo or
// Desmonta fill the fields it uses.
QString TSintegraReg50_3::MontaRegistro() { return montaTexto(); }

// One list serves both stores because in this layout every listed member has a field. Neither lido
// nor codigoDoDataSet changes.
void TSintegraReg50_3::LeDoDataSetAntigo(const fb::Query& dataset) {
    LeColunas(dataset, ColunasTipo50_3);
    PreencheCampos(dataset, ColunasTipo50_3);
}

qint64 TSintegraReg50_3::GravaNoArquivo(QIODevice& arquivo) { return GravaLinha(arquivo); }

// The key of the new row is codigo, which the caller has to set; the key that LeDoDataSet found is
// kept apart in codigoDoDataSet and is not used here. The key of the master record travels as
// text, so 7 becomes "7".
void TSintegraReg50_3::PassaParaTabela(int codTipo10, QStringList& lista) {
    MontaInsert(ChavesSint{codigo, QString::number(codTipo10)}, lista);
}

// Passes the same pair of keys as PassaParaTabela, so that both ways of storing the record
// identify the same row.
std::vector<fb::Value> TSintegraReg50_3::ValoresParaTabela(int codTipo10) const {
    return ValoresInsert(ChavesSint{codigo, QString::number(codTipo10)});
}
