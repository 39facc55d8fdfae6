// Page 5 of the second query window, left half of its first sub-page: the
// grouped entry items and the attribution of MVA codes and direct
// percentages to the items of chosen groups.

#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "calc/anticipation/TFrConsultas2_AssocDetalhe.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "registers/Triagemcadastrosemp.h"
#include "records/Aberturas.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/ModuloConsulta.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "records/TParAgruNcmMva.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;
using namespace Geralbrevanton;

namespace {

// Shows entry items grouped by NCM, year, CFOP, CST and MVA, and writes an MVA code or a direct
// percentage to the items behind chosen groups or behind single detail rows. Preenche fills the
// grouped grid and notes in escopo_ and comNota_ the scope that ComandoAtribuicao later puts into
// its UPDATE, so a fill must come before an attribution. A double click opens the detail of a
// group, where changes go by item key; EstadoDetalhe remembers whether the way back must refill
// the groups. The last functions connect both halves of the page to the window.
QString Literal(const QString& t) { return Rotinasgerais::TrataStringFirebird(t); }

// "<<< Consulta": the sub-item code of the MVA chosen by entry date into the
// box; a cancelled choice leaves the box as it was.
void PegaMvaDataEntrada(QLineEdit* caixa) {
    const TInfMva mva = SelecionaMvaDataEntrada(QString());
    if (mva.Ok()) caixa->setText(QString::number(mva.SubItem.CODIGO));
}

// An exact amount as an SQL numeric literal with a decimal point.
QString LiteralDecimal(const fb::Decimal& d) {
    if (d.scale >= 0) return QString::number(d.value);
    // Works on the stored integer and a power of ten, never on floating point, so no digit is
    // rounded. The value 3050 with scale -2 gives the power 100, hence 30 and 50, and the text
    // "30.50".
    int64_t potencia = 1;
    for (int i = 0; i < -d.scale; ++i) potencia *= 10;
    const bool negativo = d.value < 0;
    // Adding 1 before the sign change and again afterwards keeps the lowest 64-bit value from
    // overflowing, since its positive counterpart does not fit the signed type. For -5 this is 4 +
    // 1 = 5.
    const uint64_t v = negativo ? uint64_t(-(d.value + 1)) + 1 : uint64_t(d.value);
    // The padding keeps the zeros after the point: 5 with scale -2 has the remainder 5, which must
    // become "05" to read 0.05 and not 0.5.
    const QString frac = QString::number(v % uint64_t(potencia)).rightJustified(-d.scale, QLatin1Char('0'));
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(v / uint64_t(potencia)) + QLatin1Char('.') +
           frac;
}

// The grouping columns a row may show, with the expression of the item they
// stand for; numbers compare as numbers.
struct ColunaGrupo {
    // Name of the column in the grid's query, used to find out whether the present grouping has
    // it.
    const char* campo;
    // The same value seen from the item, written with the aliases A and B of the command that
    // ComandoAtribuicao builds; renaming an alias there means changing it here too.
    const char* expressao;
    // False writes the value as a quoted text literal, true as a bare number.
    bool numero;
};
// A grouping column missing from this list would be ignored by CondicaoDaLinha, and the command
// would then also reach items of neighbouring groups. COD_MVA and MVA both stand here because the
// two modes group by different ones.
const ColunaGrupo kColunas[] = {
    {"NCM", "A.NCM", false},
    {"ANO", "EXTRACT( YEAR FROM B.DATAENT_CONFIRM )", true},
    {"CFOP", "A.CFOP", false},
    {"CST", "A.CST", false},
    {"COD_MVA", "A.COD_MVA", true},
    {"MVA", "A.MVA", true},
    {"PASSOU", "A.PASSOU", true},
};

// The condition that picks the items of the query's current row.
QString CondicaoDaLinha(const fb::Query& q) {
    // Collects one comparison for each known column the query has. A row with NCM 1234, ANO 2022
    // and a null CST gives A.NCM = '1234', the year expression = 2022 and A.CST IS NULL, joined by
    // AND.
    QStringList partes;
    for (const ColunaGrupo& c : kColunas) {
        const QString nome = QLatin1String(c.campo);
        // A column left out of the grouping is skipped, so the condition covers all its values,
        // just as the row does.
        if (q.FieldIndex(nome) < 0) continue;
        const fb::Field f = q.FieldByName(nome);
        const QString expr = QLatin1String(c.expressao);
        // In SQL a comparison with NULL is never true, so "= NULL" would find none of the items
        // that the row stands for.
        if (f.IsNull())
            partes << expr + QStringLiteral(" IS NULL");
        else if (!c.numero)
            partes << expr + QStringLiteral(" = ") + Literal(f.AsString());
        else if (f.DataType() == fb::FieldType::Numeric)
            partes << expr + QStringLiteral(" = ") + LiteralDecimal(f.AsDecimal());
        else
            partes << expr + QStringLiteral(" = ") + QString::number(f.AsInt64());
    }
    // The brackets hold the row together, because ComandoAtribuicao joins several of these
    // conditions with OR.
    return QStringLiteral("(") + partes.join(QStringLiteral(" AND ")) + QStringLiteral(")");
}

QRadioButton* Radio(QWidget* pai, const char* nome, const QString& texto, bool marcado) {
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(QLatin1String(nome));
    r->setChecked(marcado);
    return r;
}

// Adds the label and then the box to linha. The layout as last argument sets this overload apart
// from the Caixa that takes a bool and makes check boxes.
QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& rotulo, QHBoxLayout* linha) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    auto* l = new QLabel(rotulo, pai);
    l->setBuddy(e);
    linha->addWidget(l);
    linha->addWidget(e);
    return e;
}

}  // namespace

// Builds the left half and the detail page. Metades is left open on purpose of layout:
// AssociacaoNcmMva later adds its panel there, next to the grid.
AtribuicaoMvaAgrupada::AtribuicaoMvaAgrupada(TFrConsultas2* janela, QWidget* pagina)
    : QObject(janela), Janela(janela) {
    PageControlTab5 = SubPaginas(pagina, "PageControlTab5");
    TabSheet5_1 = NovaPagina(PageControlTab5, "TabSheet5_1", QStringLiteral("Agrupamento"));
    auto* l = new QVBoxLayout(TabSheet5_1);
    l->addWidget(Titulo(TabSheet5_1, QStringLiteral("CONSULTA AGRUPADA DE NCM,CFOP,CST e MVA")));

    auto* topo = new QHBoxLayout;
    BitBtn26 = Botao(TabSheet5_1, "BitBtn26", QStringLiteral("&Retorna"));
    BitBtn28 = Botao(TabSheet5_1, "BitBtn28", QStringLiteral("Imprime"));
    BitBtn27 = Botao(TabSheet5_1, "BitBtn27", QStringLiteral("Exporta Excel"));
    BitBtn73 = Botao(TabSheet5_1, "BitBtn73", QStringLiteral("Exibe NCM"));
    Button59 = Botao(TabSheet5_1, "Button59", QStringLiteral("Exibe MVA"));
    Button90 = Botao(TabSheet5_1, "Button90", QStringLiteral("NOVO"));
    for (QWidget* w : {static_cast<QWidget*>(BitBtn26), static_cast<QWidget*>(BitBtn28),
                       static_cast<QWidget*>(BitBtn27), static_cast<QWidget*>(BitBtn73),
                       static_cast<QWidget*>(Button59), static_cast<QWidget*>(Button90)})
        topo->addWidget(w);
    // Chooses between the two code groupings in Preenche and between the two detail queries in
    // CsDetalheAgrupNcm; it is read whenever one of them runs.
    CheckBox10 = Caixa(TabSheet5_1, "CheckBox10", QStringLiteral("Bem detalhado"), true);
    topo->addWidget(CheckBox10);
    auto* abrangencia = new QGroupBox(QStringLiteral("Abrangência da Consulta "), TabSheet5_1);
    auto* la = new QHBoxLayout(abrangencia);
    CheckBox9 = Caixa(abrangencia, "CheckBox9", QStringLiteral("Inclui ANO"), true);
    CheckBox1 = Caixa(abrangencia, "CheckBox1", QStringLiteral("INCLUI CFOP"), true);
    CheckBox2 = Caixa(abrangencia, "CheckBox2", QStringLiteral("INCLUI CST"), true);
    CheckBox6 = Caixa(abrangencia, "CheckBox6", QStringLiteral("Inclui Cod. MVA"), true);
    for (QCheckBox* c : {CheckBox9, CheckBox1, CheckBox2, CheckBox6}) la->addWidget(c);
    topo->addWidget(abrangencia);
    auto* cadastros = new QGroupBox(QStringLiteral(" CADASTROS "), TabSheet5_1);
    auto* lc = new QHBoxLayout(cadastros);
    Button94 = Botao(cadastros, "Button94", QStringLiteral("CFOP"));
    lc->addWidget(Button94);
    topo->addWidget(cadastros);
    topo->addStretch(1);
    l->addLayout(topo);

    PageControlTab5_1 = NovasPaginas(TabSheet5_1, "PageControlTab5_1");
    PageControlTab5_1->setMaximumHeight(110);
    l->addWidget(PageControlTab5_1);
    TabSheet5_1_1 = NovaPagina(PageControlTab5_1, "TabSheet5_1_1", QStringLiteral("por COD.de MVA"));
    TabSheet5_1_2 = NovaPagina(PageControlTab5_1, "TabSheet5_1_2", QStringLiteral("por MVA DIRETO"));
    {
        auto* g = new QGroupBox(QStringLiteral(" ATRIBUI CODIGO DE MVA "), TabSheet5_1_1);
        (new QVBoxLayout(TabSheet5_1_1))->addWidget(g);
        auto* lg = new QHBoxLayout(g);
        // Radio buttons with the same parent exclude each other in Qt. Each pair sits in its own
        // group box, so the choice for codes does not disturb the one for percentages.
        RadioButton2 = Radio(g, "RadioButton2", QStringLiteral("Atribui aos Sem MVA"), true);
        RadioButton1 = Radio(g, "RadioButton1", QStringLiteral("Atribui a Todos"), false);
        lg->addWidget(RadioButton2);
        lg->addWidget(RadioButton1);
        Edit4 = Caixa(g, "Edit4", QStringLiteral("Código do MVA"), lg);
        Button23 = Botao(g, "Button23", QStringLiteral("<<< Tabelas"));
        Button24 = Botao(g, "Button24", QStringLiteral("<<< Consulta"));
        Button25 = Botao(g, "Button25", QStringLiteral("Atribui"));
        for (QPushButton* b : {Button23, Button24, Button25}) lg->addWidget(b);
        lg->addStretch(1);
    }
    {
        auto* g = new QGroupBox(QStringLiteral(" ATRIBUI MVA DIRETO "), TabSheet5_1_2);
        (new QVBoxLayout(TabSheet5_1_2))->addWidget(g);
        auto* lg = new QHBoxLayout(g);
        RadioButton8 = Radio(g, "RadioButton8", QStringLiteral("Atribui aos Sem MVA"), true);
        RadioButton7 = Radio(g, "RadioButton7", QStringLiteral("Atribui a Todos"), false);
        lg->addWidget(RadioButton8);
        lg->addWidget(RadioButton7);
        Edit7 = Caixa(g, "Edit7", QStringLiteral("Perc. MVA (%)"), lg);
        Button34 = Botao(g, "Button34", QStringLiteral("Atribui"));
        lg->addWidget(Button34);
        lg->addStretch(1);
    }
    DBGrid12 = Grade(TabSheet5_1, "DBGrid12");
    // The selected rows are what Atribui works on when the user does not choose all records.
    DBGrid12->setMultiSelect(true);
    // The association table takes the right half.
    Metades = new QHBoxLayout;
    Metades->addWidget(DBGrid12, 1);
    l->addLayout(Metades, 1);

    // The report of grouped items has no window yet. "NOVO" opens the grouping test page
    // (TFrConsultas2_TesteAgrup). "CFOP" opens the CFOP register (the
    // choice is not used).
    SemAcao(BitBtn28);
    // "<<< Tabelas": the subitem picked in the company's MVA tables.
    AoClicar(this, Button23, [this] {
        const TInfMva m = SelecionaMvaItem();
        if (m.Ok()) Edit4->setText(QString::number(m.SubItem.CODIGO));
    });
    AoClicar(this, Button24, [this] { PegaMvaDataEntrada(Edit4); });
    AoClicar(this, Button94, [] { SelecionaCfopCadastros(); });
    AoClicar(this, BitBtn73, [this] { AssociacaoNcmMva::MostraEstruturaNcm(Campo(DBGrid12, "NCM")); });
    AoClicar(this, Button59, [this] {
        // Direct mode has no code column: the missing field is the error.
        fb::Query* q = LinhaAtual(DBGrid12);
        MostraMvaPeloCodigo(q ? q->FieldByName(QStringLiteral("COD_MVA")).AsString() : QString());
    });

    AoClicar(this, Button25, [this] { Button25Click(); });
    AoClicar(this, Button34, [this] { Button34Click(); });
    // In code mode these boxes reload from the first row, while in direct mode the reload keeps
    // row and column as far as possible.
    for (QCheckBox* c : {CheckBox9, CheckBox1, CheckBox2})
        AoClicar(this, c, [this] {
            if (ModoDireto())
                AtualizaAgrupNcmMvaDireto(QString());
            else
                CsAgrupNcmCodMva(QString());
        });
    // Goes through Atualiza in both modes, so the row position and column survive the change of
    // grouping.
    AoClicar(this, CheckBox6, [this] { Atualiza(ModoDireto(), QString()); });
    // Must come last: it adds a page to PageControlTab5 and connects the double click of DBGrid12,
    // so both have to exist.
    ConstroiDetalhe();
}

// Also used by the association half, for its own grid. A blank code ends with a message before any
// query, and a code that finds nothing shows nothing.
void AtribuicaoMvaAgrupada::MostraMvaPeloCodigo(const QString& codigo) {
    if (codigo.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("código mva vazio"));
        return;
    }
    const TInfMva mva = Dm().Aud_PegaDadosMvaSubItem(codigo);
    if (!mva.Vazio()) mva.MostraResumo();
}

// The mode is not stored anywhere else: the page in front is the mode. Activating the other page
// therefore changes what refills, sorting and the detail do next.
bool AtribuicaoMvaAgrupada::ModoDireto() const { return PageControlTab5_1->ActivePage() == TabSheet5_1_2; }

// The two Cs calls load from the first row and the two Atualiza calls keep the place. The flag
// passed on is false for codes and true for direct percentages.
void AtribuicaoMvaAgrupada::CsAgrupNcmCodMva(const QString& ordem) { Preenche(false, ordem); }
void AtribuicaoMvaAgrupada::CsAgrupNcmMvaDireto(const QString& ordem) { Preenche(true, ordem); }
void AtribuicaoMvaAgrupada::AtualizaAgrupNcmCodMva(const QString& ordem) { Atualiza(false, ordem); }
void AtribuicaoMvaAgrupada::AtualizaAgrupNcmMvaDireto(const QString& ordem) { Atualiza(true, ordem); }

// Single point through which the grouped grid is filled, in either mode, so that grid contents,
// scope and active page change together.
void AtribuicaoMvaAgrupada::Preenche(bool direto, const QString& ordem) {
    TParAgruNcmMva e;
    e.CodEstab = servico.Estab.CODIGO;
    e.IncluiAno = CheckBox9->isChecked();
    e.IncluiCfop = CheckBox1->isChecked();
    e.IncluiCst = CheckBox2->isChecked();
    e.IncluiMva = CheckBox6->isChecked();
    e.Ordem = ordem;
    // The same box switches the value column in both modes, so its caption follows the mode being
    // loaded.
    CheckBox6->setText(direto ? QStringLiteral("Inclui MVA DIRETO") : QStringLiteral("Inclui Cod. MVA"));
    // The scope of the command is the grouping's own, noted before the fill
    // so that a failed fill leaves no scope of an older grouping behind.
    escopo_.clear();
    comNota_ = false;
    const QString estab = QStringLiteral("B.CODIGOESTAB = ") + consulta::InteiroSql(e.CodEstab);
    if (direto) {
        // Direct mode takes the items of the establishment from every state, so its scope has no
        // condition on the sender.
        escopo_ = estab;
        comNota_ = true;
        Carrega(DBGrid12, 300, [&] { return Dm().AudAgrNcmEntMvaItem(e); });
    } else if (CheckBox10->isChecked()) {
        // The detailed grouping leaves out senders of the home state, and the command must repeat
        // that condition or it would change items the rows do not count.
        escopo_ = QStringLiteral("UPPER( C.END_UF ) <> ") + Literal(SiglaEstadoSedeAud()) + QStringLiteral(" AND ") + estab;
        comNota_ = true;
        Carrega(DBGrid12, 300, [&] { return Dm().AudAgrupaNcmEnt2(e); });
    } else {
        Carrega(DBGrid12, 300, [&] { return Dm().AudAgrupaNcmEnt(e); });
    }
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    PageControlTab5->setActivePage(TabSheet5_1);
    // Makes ModoDireto agree with what was just loaded. A fill that throws does not get here, so
    // the pages stay as they were.
    PageControlTab5_1->setActivePage(direto ? TabSheet5_1_2 : TabSheet5_1_1);
}

// Finds the place by row number and not by key, since a refill may merge or split groups: with row
// 12 current and 9 rows afterwards, row 9 is chosen. The column is set again last.
void AtribuicaoMvaAgrupada::Atualiza(bool direto, const QString& ordem) {
    const int coluna = DBGrid12->SelectedIndex();
    fb::Query* q = LinhaAtual(DBGrid12);
    const int linha = q ? q->RecNo() : 0;
    Preenche(direto, ordem);
    q = LinhaAtual(DBGrid12);
    if (q && linha > 0) q->setRecNo(std::min(linha, q->RecordCount()));
    DBGrid12->setSelectedIndex(coluna);
}

// Builds the text without running it, so that Atribui can show it first. todas drops the row
// conditions, and soSemValor limits the change to items whose target column is still null.
QStringList AtribuicaoMvaAgrupada::ComandoAtribuicao(const QString& coluna, const QString& valor, bool todas,
                                                     bool soSemValor) const {
    QStringList condicoes;
    // Applies to chosen rows and to all rows alike, keeping the command inside the grouping last
    // loaded.
    if (!escopo_.isEmpty()) condicoes << escopo_;
    if (soSemValor) condicoes << QStringLiteral("A.") + coluna + QStringLiteral(" IS NULL");
    if (!todas) {
        fb::Query* q = DBGrid12->dataSource() ? DBGrid12->DataSet() : nullptr;
        QStringList linhas;
        if (q) {
            // Visiting the selected rows moves the query that the grid displays; the bookmark
            // brings the user's row back when the loop ends.
            const fb::Query::Bookmark atual = q->GetBookmark();
            for (fb::Query::Bookmark b : DBGrid12->SelectedRows()) {
                q->GotoBookmark(b);
                linhas << CondicaoDaLinha(*q);
            }
            q->GotoBookmark(atual);
        }
        // No row chosen: the command must reach nothing.
        condicoes << (linhas.isEmpty() ? QStringLiteral("1 = 0")
                                       : QStringLiteral("( ") + linhas.join(QStringLiteral("\n OR ")) +
                                             QStringLiteral(" )"));
    }
    QStringList l;
    l << QStringLiteral("UPDATE ") + AUD_ENT001_ITENS + QStringLiteral(" X");
    // A is the inner copy of the item X being changed, tied to it by CODIGO further down. The
    // conditions can thus name note and sender columns that an UPDATE of the item table alone
    // cannot see.
    l << QStringLiteral("SET ") + coluna + QStringLiteral(" = ") + valor;
    l << QStringLiteral("WHERE EXISTS ( SELECT 1");
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
    if (comNota_) {
        // Supplies B and C, the aliases that escopo_ and the year expression refer to.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
    }
    l << QStringLiteral("WHERE A.CODIGO = X.CODIGO");
    for (const QString& c : condicoes) l << QStringLiteral("AND ") + c;
    l << QStringLiteral(")");
    return l;
}

// Has three outcomes: a number, the word NULL after the user agrees to clear the code, or an empty
// string when the user declines. Callers must stop on the empty string, which is no SQL value. Bad
// input leaves by exception.
QString AtribuicaoMvaAgrupada::ValorDoCodigo(QLineEdit* caixa) {
    const QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return Rotinasgerais::Pergunta(QStringLiteral("o campo \"Código do MVA\" está vazio: os ítens de entrada "
                                                      "escolhidos ficarão SEM CÓDIGO DE MVA. Confirma"))
                   ? QStringLiteral("NULL")
                   : QString();
    bool ok = false;
    const qlonglong codigo = t.toLongLong(&ok);
    // Rejects text that is not a whole number or does not fit 64 bits, for which ok is false, and
    // also zero and negatives.
    if (!ok || codigo <= 0)
        throw Rotinasgerais::Erro(QStringLiteral("código de MVA inválido: '") + t + QStringLiteral("'"));
    // The parsed number goes into the SQL and not the typed text, so "0012" is looked up and
    // written as 12.
    const QString n = QString::number(codigo);
    // Looks the code up in the company's sub-items first, so that a mistyped number is not written
    // to the items.
    const bool existe = Dm().Existe(consulta::OperacaoM(QStringLiteral("erro rotina AtribuicaoMvaAgrupada: ")),
                                    [&](QStringList& l) {
                                        l << QStringLiteral("SELECT CODIGO FROM ") + AUD_103MVA_SUBITENS +
                                                 QStringLiteral(" WHERE CODIGO = ") + n;
                                    });
    if (!existe)
        throw Rotinasgerais::Erro(QStringLiteral("código de MVA ") + n +
                                  QStringLiteral(" não encontrado nos subítens MVA da empresa"));
    return n;
}

// Follows the same three outcomes as ValorDoCodigo, but there is no register to look a percentage
// up in.
QString AtribuicaoMvaAgrupada::ValorDoPercentual(QLineEdit* caixa) {
    const QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return Rotinasgerais::Pergunta(QStringLiteral("o campo \"Perc. MVA (%)\" está vazio: os ítens de entrada "
                                                      "escolhidos ficarão SEM MVA DIRETO. Confirma"))
                   ? QStringLiteral("NULL")
                   : QString();
    // The literal gets a decimal point from LiteralDecimal, however the number was typed: 355000
    // with scale -4 is written as 35.5000.
    return LiteralDecimal(Rotinasgerais::ValidaValorDigitado(QStringLiteral("Perc. MVA (%)"), t, 4));
}

void AtribuicaoMvaAgrupada::Button25Click() { Atribui(false); }
void AtribuicaoMvaAgrupada::Button34Click() { Atribui(true); }

// Common path of both "Atribui" buttons: value, choice of rows, question, command text, second
// question, write, refill. Nothing is written before both questions are answered with yes.
void AtribuicaoMvaAgrupada::Atribui(bool direto) {
    // The box is checked before anything is asked.
    const QString valor = direto ? ValorDoPercentual(Edit7) : ValorDoCodigo(Edit4);
    if (valor.isEmpty()) return;
    const QString mostrado = valor == QLatin1String("NULL") ? QStringLiteral("VAZIO") : (direto ? Edit7 : Edit4)->text().trimmed();
    // Each mode has its own pair of buttons, and the first of the pair restricts the command to
    // items without a value.
    const bool soSemValor = direto ? RadioButton8->isChecked() : RadioButton2->isChecked();
    // The answer is 0 to give up, 1 for the selected rows and 2 for all records.
    const int resposta = Geralbrevanton::ConfirmaOperacaoGrade(DBGrid12, QStringLiteral("atribui a todos os registros abaixo"));
    if (resposta == 0) return;
    if (resposta == 1) {
        // This list of NCMs only fills the question. The command itself is narrower, as
        // ComandoAtribuicao compares all grouping columns of each selected row.
        const QString ncms = Rotinasfirebird::FiltroLinhasGrid(DBGrid12, QStringLiteral("NCM"));
        if (ncms.isEmpty()) return;
        if (!Rotinasgerais::Pergunta(QStringLiteral("atribui a MVA código (") + mostrado +
                                     QStringLiteral(") aos ítens  de entrada codigo ") + ncms))
            return;
    } else if (!Rotinasgerais::Pergunta(QStringLiteral("atribui a MVA código (") + mostrado +
                                        (soSemValor ? QStringLiteral(") a TODOS os ítens de entrada SEM CÓDIGO DE MVA abaixo")
                                                    : QStringLiteral(") a TODOS os ítens de entrada abaixo")))) {
        Atualiza(direto, QString());
        return;
    }
    // Has to be built before the refill below, because it reads the selection and the rows of the
    // grid as they are now.
    const QStringList linhas =
        ComandoAtribuicao(direto ? QStringLiteral("MVA") : QStringLiteral("COD_MVA"), valor, resposta == 2, soSemValor);
    // Shows the complete SQL, and the unit starts only after a yes.
    if (Rotinasgerais::Pergunta(linhas.join(QLatin1Char('\n')) + QStringLiteral("?")))
        Dm().Unidade([&] { Dm().ComandoNaUnidade(linhas); });
    // Runs after a yes or a no to the last question, so a changed value may move items to other
    // groups and the grid follows.
    Atualiza(direto, QString());
}


// ======================================================= detail of one row

void AtribuicaoMvaAgrupada::ConstroiDetalhe() {
    TabSheet5_2 = NovaPagina(PageControlTab5, "TabSheet5_2", QStringLiteral("Detalhe"));
    auto* l = new QVBoxLayout(TabSheet5_2);
    l->addWidget(Titulo(TabSheet5_2, QStringLiteral("CONSULTA DETALHE DO NCM,CFOP,CST SELECIONADO")));
    auto* topo = new QHBoxLayout;
    BitBtn29 = Botao(TabSheet5_2, "BitBtn29", QStringLiteral("&Retorna"));
    BitBtn30 = Botao(TabSheet5_2, "BitBtn30", QStringLiteral("Exporta Excel"));
    BitBtn31 = Botao(TabSheet5_2, "BitBtn31", QStringLiteral("Imprime"));
    Button22 = Botao(TabSheet5_2, "Button22", QStringLiteral("Ver Nota"));
    for (QPushButton* b : {BitBtn29, BitBtn30, BitBtn31, Button22}) topo->addWidget(b);
    auto* marcas = new QGroupBox(QStringLiteral(" NÃO ANTECIPAR "), TabSheet5_2);
    auto* lm = new QHBoxLayout(marcas);
    Button37 = Botao(marcas, "Button37", QStringLiteral("Marca"));
    Button33 = Botao(marcas, "Button33", QStringLiteral("Desmarca"));
    lm->addWidget(Button37);
    lm->addWidget(Button33);
    topo->addWidget(marcas);
    topo->addStretch(1);
    l->addLayout(topo);
    PageControlTab5_2 = NovasPaginas(TabSheet5_2, "PageControlTab5_2");
    PageControlTab5_2->setMaximumHeight(110);
    l->addWidget(PageControlTab5_2);
    TabSheet5_2_1 = NovaPagina(PageControlTab5_2, "TabSheet5_2_1", QStringLiteral("por COD.de MVA"));
    TabSheet5_2_2 = NovaPagina(PageControlTab5_2, "TabSheet5_2_2", QStringLiteral("por MVA DIRETO"));
    {
        auto* g = new QGroupBox(QStringLiteral(" ATRIBUI MVA "), TabSheet5_2_1);
        (new QVBoxLayout(TabSheet5_2_1))->addWidget(g);
        auto* lg = new QHBoxLayout(g);
        RadioButton4 = Radio(g, "RadioButton4", QStringLiteral("Atribui aos Sem MVA"), true);
        RadioButton3 = Radio(g, "RadioButton3", QStringLiteral("Atribui a Todos"), false);
        lg->addWidget(RadioButton4);
        lg->addWidget(RadioButton3);
        Edit5 = Caixa(g, "Edit5", QStringLiteral("Código do MVA"), lg);
        Button26 = Botao(g, "Button26", QStringLiteral("<<< Tabelas"));
        Button27 = Botao(g, "Button27", QStringLiteral("<<< Consulta"));
        Button28 = Botao(g, "Button28", QStringLiteral("Atribui"));
        for (QPushButton* b : {Button26, Button27, Button28}) lg->addWidget(b);
        lg->addStretch(1);
    }
    {
        auto* g = new QGroupBox(QStringLiteral(" ATRIBUI MVA DIRETO "), TabSheet5_2_2);
        (new QVBoxLayout(TabSheet5_2_2))->addWidget(g);
        auto* lg = new QHBoxLayout(g);
        RadioButton10 = Radio(g, "RadioButton10", QStringLiteral("Atribui aos Sem MVA"), true);
        RadioButton9 = Radio(g, "RadioButton9", QStringLiteral("Atribui a Todos"), false);
        lg->addWidget(RadioButton10);
        lg->addWidget(RadioButton9);
        Edit8 = Caixa(g, "Edit8", QStringLiteral("Perc. MVA (%)"), lg);
        Button32 = Botao(g, "Button32", QStringLiteral("Atribui"));
        lg->addWidget(Button32);
        lg->addStretch(1);
    }
    DBGrid13 = Grade(TabSheet5_2, "DBGrid13");
    // Several items can be chosen at once; ChavesDetalhe turns the selection into item keys.
    DBGrid13->setMultiSelect(true);
    l->addWidget(DBGrid13, 1);

    // The report of the detail has no action; the MVA pickers come with
    // their windows.
    SemAcao(BitBtn31);
    AoClicar(this, Button26, [this] {
        const TInfMva m = SelecionaMvaItem();
        if (m.Ok()) Edit5->setText(QString::number(m.SubItem.CODIGO));
    });
    AoClicar(this, Button27, [this] { PegaMvaDataEntrada(Edit5); });
    AoClicar(this, Button28, [this] { Button28Click(); });
    AoClicar(this, Button32, [this] { Button32Click(); });
    AoClicar(this, Button37, [this] { MarcaNaoAntecipaDetalhe(true); });
    AoClicar(this, Button33, [this] { MarcaNaoAntecipaDetalhe(false); });
    AoClicar(this, BitBtn29, [this] { BitBtn29Click(); });
    AoClicar(this, Button22, [this] {
        // toInt gives 0 for an empty or non-numeric field, so a grid without a row opens nothing.
        // AbreNotaEnt is a callback of the window that may be unset, hence the second test.
        const int nota = Campo(DBGrid13, "CODIGONOTA").toInt();
        if (nota > 0 && Janela->AbreNotaEnt) Janela->AbreNotaEnt(nota);
    });
    // The handler runs queries that may throw, and Qt does not support exceptions leaving a slot;
    // the call therefore passes through AoClicarGrade and janela::Protege.
    connect(DBGrid12, &QAbstractItemView::doubleClicked, this, [this] { AoClicarGrade(); });
}

void AtribuicaoMvaAgrupada::AoClicarGrade() {
    janela::Protege([this] { DBGrid12DblClick(); });
}

void AtribuicaoMvaAgrupada::DBGrid12DblClick() {
    // A grid without rows sends no empty key.
    if (!LinhaAtual(DBGrid12)) return;
    // Set before loading: nothing has been changed in this detail yet, so "Retorna" can show the
    // groups without loading them again.
    EstadoDetalhe = 0;
    CsDetalheAgrupNcm(QString());
}

// Takes its keys from the current row of the grouped grid at each call. That row must stay where
// it was for a refill to show the same group.
void AtribuicaoMvaAgrupada::CsDetalheAgrupNcm(const QString& ordem) {
    fb::Query* q = LinhaAtual(DBGrid12);
    // Keeps two cases apart for the query. A column not in the grouping gives an empty text, while
    // a null CFOP, ANO or CST gives the word NULL; a null NCM gives an empty text.
    const auto valor = [q](const char* campo, bool nuloComoTexto) {
        if (!q || q->FieldIndex(QLatin1String(campo)) < 0) return QString();
        const fb::Field f = q->FieldByName(QLatin1String(campo));
        if (f.IsNull()) return nuloComoTexto ? QStringLiteral("NULL") : QString();
        return f.AsString();
    };
    const QString ncm = valor("NCM", false), cfop = valor("CFOP", true), ano = valor("ANO", true),
                  cst = valor("CST", true);
    const QString estab = servico.Estab.CODIGO;
    const bool detalhado = CheckBox10->isChecked();
    Carrega(DBGrid13, 300, [&] {
        return detalhado ? Dm().AudDetalheNcmEnt(estab, ncm, ordem, cst, cfop, ano)
                         : Dm().AudDetalheNcmEnt2(estab, ncm, ordem, cst, cfop, ano);
    });
    // Opens the detail in the mode of the grouped grid, so the attribution box offered matches it.
    PageControlTab5_2->setActivePage(ModoDireto() ? TabSheet5_2_2 : TabSheet5_2_1);
    Janela->PageControl1->setActivePage(Janela->TabSheet(5));
    PageControlTab5->setActivePage(TabSheet5_2);
}

// Keeps the position by row number, capped at the new count, since items may have left the group
// through the change just made.
void AtribuicaoMvaAgrupada::AtualizaDetalheAgrupNcm(const QString& ordem) {
    const int coluna = DBGrid13->SelectedIndex();
    fb::Query* q = LinhaAtual(DBGrid13);
    const int linha = q ? q->RecNo() : 0;
    CsDetalheAgrupNcm(ordem);
    q = LinhaAtual(DBGrid13);
    if (q && linha > 0) q->setRecNo(std::min(linha, q->RecordCount()));
    DBGrid13->setSelectedIndex(coluna);
}

// Returns the keys of the items to change after asking the user. An empty list means stop, whether
// the user gave up, declined, or there was no row, so callers need a single test.
QStringList AtribuicaoMvaAgrupada::ChavesDetalhe(const QString& pergunta, const QString& perguntaTodos) {
    const int resposta = Geralbrevanton::ConfirmaOperacaoGrade(DBGrid13, QStringLiteral("atribui a todos os registros abaixo"));
    if (resposta == 0) return {};
    QStringList chaves;
    if (resposta == 1) {
        // Here the keys are appended to the question, so the user sees which items are meant.
        Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid13, QStringLiteral("CODIGO"), chaves);
        if (chaves.isEmpty() || !Rotinasgerais::Pergunta(pergunta + chaves.join(QStringLiteral(", ")))) return {};
        return chaves;
    }
    if (!Rotinasgerais::Pergunta(perguntaTodos)) return {};
    fb::Query* q = DBGrid13->dataSource() ? DBGrid13->DataSet() : nullptr;
    if (!q || !q->Active()) return {};
    const fb::Query::Bookmark atual = q->GetBookmark();
    // Collects the key of each row the detail query returns, not of the selection, and the
    // bookmark then restores the row shown.
    for (q->First(); !q->Eof(); q->Next()) chaves << q->FieldByName(QStringLiteral("CODIGO")).AsString();
    q->GotoBookmark(atual);
    return chaves;
}

namespace {

// The lines of an UPDATE of the items whose keys are listed, in blocks of
// keys the server accepts, all run in one unit of work.
void AtualizaItens(const QStringList& set, const QStringList& chaves, const QString& condicao) {
    QList<QString> validas;
    // All keys are converted before the unit opens, so a conversion that throws does so with no
    // block written.
    for (const QString& c : chaves) validas << consulta::InteiroSql(c);
    Dm().Unidade([&] {
        // Each pass takes the next block, and mid shortens the last one by itself: with a maximum
        // of M, 2M + 1 keys give three commands, the third with one key. A failure in any block
        // undoes the earlier ones, as they share the unit.
        for (int i = 0; i < validas.size(); i += Rotinasfirebird::MaximoChavesPorBloco) {
            QStringList l;
            // The entries of set become separate lines with nothing put between them, so a caller
            // with several columns must write the commas itself. condicao likewise has to begin
            // with " AND ".
            l << QStringLiteral("UPDATE ") + AUD_ENT001_ITENS << QStringLiteral("SET") << set;
            l << QStringLiteral("WHERE CODIGO IN( ") +
                     QStringList(validas.mid(i, Rotinasfirebird::MaximoChavesPorBloco)).join(QStringLiteral(", ")) +
                     QStringLiteral(" )") + condicao;
            Dm().ComandoNaUnidade(l);
        }
    });
}

}  // namespace

void AtribuicaoMvaAgrupada::Button28Click() { AtribuiDetalhe(false); }
void AtribuicaoMvaAgrupada::Button32Click() { AtribuiDetalhe(true); }

// Same steps as Atribui, but the target is a list of item keys, so neither the scope nor the
// grouping conditions are needed.
void AtribuicaoMvaAgrupada::AtribuiDetalhe(bool direto) {
    QLineEdit* caixa = direto ? Edit8 : Edit5;
    const QString valor = direto ? ValorDoPercentual(caixa) : ValorDoCodigo(caixa);
    if (valor.isEmpty()) return;
    const QString mostrado = valor == QLatin1String("NULL") ? QStringLiteral("VAZIO") : caixa->text().trimmed();
    const bool soSemValor = direto ? RadioButton10->isChecked() : RadioButton4->isChecked();
    const QString coluna = direto ? QStringLiteral("MVA") : QStringLiteral("COD_MVA");
    const QStringList chaves = ChavesDetalhe(
        QStringLiteral("atribui a MVA código (") + mostrado + QStringLiteral(") aos ítens  de entrada codigo "),
        QStringLiteral("atribui a MVA código (") + mostrado +
            (soSemValor ? QStringLiteral(") a TODOS os ítens de entrada SEM CÓDIGO DE MVA abaixo")
                        : QStringLiteral(") a TODOS os ítens de entrada abaixo")));
    if (chaves.isEmpty()) return;
    // The filter is applied by the server, so listed items that already have a value are left
    // alone even though their keys are in the command.
    const QString condicao = soSemValor ? QStringLiteral(" AND ") + coluna + QStringLiteral(" IS NULL") : QString();
    // The direct percentage shows its command first.
    if (direto && !Rotinasgerais::Pergunta(QStringLiteral("UPDATE ") + AUD_ENT001_ITENS + QStringLiteral("\nSET\n") + coluna +
                                           QStringLiteral(" = ") + valor + QStringLiteral("\nWHERE CODIGO IN( ") +
                                           chaves.join(QStringLiteral(", ")) + QStringLiteral(" )") + condicao +
                                           QStringLiteral("?")))
        return;
    AtualizaItens({coluna + QStringLiteral(" = ") + valor}, chaves, condicao);
    // Comes after the write and before the refill: from here on "Retorna" reloads the groups, even
    // if loading the detail fails.
    EstadoDetalhe = 1;
    AtualizaDetalheAgrupNcm(QString());
}

// Marking also clears DEFINIDO_ANTEC, whereas removing the mark changes NAO_ANTECIPAR alone. No
// value filter is passed, so all listed items change.
void AtribuicaoMvaAgrupada::MarcaNaoAntecipaDetalhe(bool marca) {
    const QString prefixo = marca ? QStringLiteral("indica não antecipar ") : QStringLiteral("indica antecipar SIM ");
    const QStringList chaves = ChavesDetalhe(prefixo + QStringLiteral("aos ítens  de entrada codigo "),
                                             prefixo + QStringLiteral("a TODOS os ítens de entrada abaixo"));
    if (chaves.isEmpty()) return;
    // The first entry ends in a comma because AtualizaItens puts the entries on consecutive lines
    // without joining them.
    AtualizaItens(marca ? QStringList{QStringLiteral("NAO_ANTECIPAR = 'S',"), QStringLiteral("DEFINIDO_ANTEC = NULL")}
                        : QStringList{QStringLiteral("NAO_ANTECIPAR = 'N'")},
                  chaves, QString());
    EstadoDetalhe = 1;
    AtualizaDetalheAgrupNcm(QString());
}

// Gives the detail grid back first. With EstadoDetalhe 0 a change of page is enough; otherwise
// Atualiza reloads the groups and activates their page itself through Preenche.
void AtribuicaoMvaAgrupada::BitBtn29Click() {
    Dm().LiberaGrade(DBGrid13);
    if (EstadoDetalhe == 0) {
        PageControlTab5->setActivePage(TabSheet5_1);
        return;
    }
    Atualiza(ModoDireto(), QString());
}

// ============================================ the window's side of the page

void TFrConsultas2::ConstroiAtribuiMva() {
    // The order is fixed: the second object hangs its widgets on the pages and on the Metades
    // layout that the first one creates.
    AtribuiMva = new AtribuicaoMvaAgrupada(this, TabSheet(5));
    AssocMva = new AssociacaoNcmMva(this, AtribuiMva, AtribuiMva->Metades);
}

// Enters the buttons and grids of the page into the window's lists of closings, exports, sorts and
// returns. Both objects and the Detalhe of the second must exist by then, as their pointers are
// copied here.
void TFrConsultas2::FamiliasAtribuiMva() {
    AtribuicaoMvaAgrupada* p = AtribuiMva;
    Fechamentos.push_back({p->BitBtn26, p->DBGrid12});
    AssociacaoNcmMva* a = AssocMva;
    Exportacoes.push_back({a->Button65, a->DBGrid40, QStringLiteral("TabCsAgrupNcmCfopMva.csv"), false});
    // Sorting these two lists starts again at the first row, while the callbacks that go through
    // an Atualiza function try to keep the place.
    Ordenacoes.push_back({a->DBGrid40, [a](const QString& o) { a->CsTabAssocNcmMva(o); }});
    Ordenacoes.push_back({a->DBGrid54, [a](const QString& o) { a->CsAssocAindaNaoDefinidos(o); }});
    Ordenacoes.push_back({a->Detalhe->DBGrid41, [a](const QString& o) { a->Detalhe->AtualizaDetalheAssocNcmMva(o); }});
    Retornos.push_back({a->BitBtn103, {a->DBGrid54}, p->PageControlTab5, p->TabSheet5_1});
    // A title click sorts in the mode shown.
    Ordenacoes.push_back({p->DBGrid12, [p](const QString& o) {
                              if (p->ModoDireto())
                                  p->AtualizaAgrupNcmMvaDireto(o);
                              else
                                  p->AtualizaAgrupNcmCodMva(o);
                          }});
    Ordenacoes.push_back({p->DBGrid13, [p](const QString& o) { p->AtualizaDetalheAgrupNcm(o); }});
    // Wired by hand because the file name depends on the NCM of the current row and on the
    // establishment, which are known only at the click. Button65 has a fixed name and can go into
    // the list above.
    AoClicar(this, p->BitBtn30, [this, p] {
        Exporta({p->BitBtn30, p->DBGrid13,
                 QStringLiteral("EntNcm_") + Campo(p->DBGrid13, "NCM") + QStringLiteral("_") + servico.Estab.CNPJ +
                     QStringLiteral(".csv"),
                 false, QStringLiteral("planilhas CSV (*.CSV);;Todos os arquivos (*.*)")});
    });
    // The CNPJ is read at the click too, so the file name belongs to the establishment then in
    // use.
    AoClicar(this, p->BitBtn27, [this, p] {
        Exporta({p->BitBtn27, p->DBGrid12, QStringLiteral("EntAgrupPorNcm_") + servico.Estab.CNPJ + QStringLiteral(".csv"),
                 false, QStringLiteral("planilhas CSV (*.CSV);;Todos os arquivos (*.*)")});
    });
}

// Loads the grouped half first and the association second; both end on TabSheet5_1. The second
// argument names the grids of the whole page, including those not filled here.
int TFrConsultas2::ExecutaAtribuiCodMva() {
    return Exibe(
        [this] {
            AtribuiMva->CsAgrupNcmCodMva(QString());
            AssocMva->CsTabAssocNcmMva(QString());
        },
        {AtribuiMva->DBGrid12, AtribuiMva->DBGrid13, AssocMva->DBGrid40, AssocMva->DBGrid54, AssocMva->Detalhe->DBGrid41});
}

// Differs from the code entry in the first fill. CsTabAssocNcmMva leaves PageControlTab5_1 alone,
// so the direct mode set by that fill is still in force when the window appears.
int TFrConsultas2::ExecutaAtribuiMvaDireto() {
    return Exibe(
        [this] {
            AtribuiMva->CsAgrupNcmMvaDireto(QString());
            AssocMva->CsTabAssocNcmMva(QString());
        },
        {AtribuiMva->DBGrid12, AtribuiMva->DBGrid13, AssocMva->DBGrid40, AssocMva->DBGrid54, AssocMva->Detalhe->DBGrid41});
}
