// The takeovers of the audit selection window: taxpayers of imported service
// orders (page 5) and of the ZUF taxpayer register (pages 6_1 and 6_2)
// become audited companies, each with one establishment keyed like the
// company and one exercise per calendar year.
//
// Every selected taxpayer is checked before anything is written (its key, its
// registration, its period or the typed years); a refusal names the taxpayer
// and writes nothing. Then the whole takeover is one unit of work: written
// whole or, when a command fails, not at all. A company that is there
// already with the same registration, or a taxpayer selected twice, is
// counted and skipped; a company with the same key and another registration
// is named and skipped.

#include "audit/TFrSelServico.h"
#include "audit/TFrSelServicoComum.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

using selservico::Botao;
using selservico::Protege;
using selservico::TextoLiteral;
using Rotinasgerais::TrataDataFirebird;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;

namespace {

// Periods reach the takeover as text, and QDate reads them strictly by this pattern. "1/3/2020"
// and "31/02/2020" both give an invalid date, which Button3Click reports instead of taking a year
// from it.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// An empty text is no number, and blanks, signs and separators fail too, so callers trim first.
// maximo is inclusive. A text that passed can stand in SQL without quotes.
bool SoDigitos(const QString& texto, int maximo) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return !texto.isEmpty() && texto.size() <= maximo && digitos.match(texto).hasMatch();
}

// Registrations compare as numbers: leading zeros and blanks do not count.
QString RegistroNumerico(const QString& texto) {
    // The last digit is kept, so "000123" becomes "123" and "0000" becomes "0", while an empty
    // text stays empty. A missing registration therefore equals another missing one but not a
    // zero.
    QString t = texto.trimmed();
    while (t.size() > 1 && t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
    return t;
}

// A four-digit year that makes a date; the other texts are no year.
bool AnoValido(const QString& texto) {
    // "99" fails on its length, "20a0" on the digits, and "0000" on the date, because QDate knows
    // no year 0.
    const QString t = texto.trimmed();
    return SoDigitos(t, 4) && t.size() == 4 && QDate(t.toInt(), 1, 1).isValid();
}

// One taxpayer to take over, its values already as SQL literals.
struct Contribuinte {
    QString origem;     // how messages name it
    // Stands in the commands without quotes, so it must consist of digits; both takeovers refuse
    // the whole selection when the CNPJ it comes from does not.
    QString chave;      // company CODIGO, establishment CODIGO and CODEMPRESA
    QString inscricao;  // as typed in its register (digits), for the comparison
    // The command builders join these as they are, so they have to come from TextoLiteral or the
    // Trata functions, not raw from a field. The registration is held as a number for the company,
    // while estab carries it as text for the establishment.
    QString nome, fantasia, inscricaoEmpresa;
    // INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO,
    // END_COMPLEM, END_BAIRRO, END_DISTRITO, END_MUNICIPIO, END_CEP, END_UF.
    QStringList estab;
};

QString ComandoEmpresa(const Contribuinte& c) {
    return QStringLiteral("INSERT INTO ") + AUD_01_EMPRESA + QStringLiteral(" ( CODIGO, NOME, FANTASIA, INSCRICAO )\nVALUES ( ") +
           c.chave + QStringLiteral(", ") + c.nome + QStringLiteral(", ") + c.fantasia + QStringLiteral(", ") +
           c.inscricaoEmpresa + QStringLiteral(" )");
}

// The three values written here and the 11 of estab must match the 14 columns in number and order,
// so a column added to the list needs its value at the same position in both takeovers. The
// company key appears twice, as the establishment's own code and as its link to the company.
QString ComandoEstab(const Contribuinte& c) {
    return QStringLiteral("INSERT INTO ") + AUD_02_ESTAB +
           QStringLiteral(" ( CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, "
                          "END_COMPLEM, END_BAIRRO, END_DISTRITO, END_MUNICIPIO, END_CEP, END_UF )\nVALUES ( ") +
           c.chave + QStringLiteral(", ") + c.chave + QStringLiteral(", 'ESTABELECIMENTO', ") +
           c.estab.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

// The field of the dataset's current row.
QString Campo(fb::Query& q, const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

}  // namespace

// =================================================================== pages

void TFrSelServico::ConstroiTransportes() {
    // Expects TabSheet1 to TabSheet3, with their layouts, and PageControl1 to exist already,
    // because it adds buttons to the first three and pages to the last. The connections stand at
    // the end, since connect needs the finished objects. Button12 is made here but connected by
    // ConstroiGrupos, which therefore has to run later.
    auto liga = [this](QPushButton* b, void (TFrSelServico::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Protege([this, h] { (this->*h)(); }); });
    };
    using selservico::Grade;
    using selservico::Pagina;
    using selservico::Texto;
    // A page of taxpayers: its hint, a multi-select grid, "&Retornar" on the
    // left and the page's action on the right.
    auto lista = [](QWidget* pagina, const QString& dica, ui::DBGrid*& grade, const char* nomeGrade,
                    QPushButton*& retorna, const char* nomeRetorna, QPushButton*& acao, const char* nomeAcao,
                    const QString& textoAcao) {
        // The grid and the two buttons are references to member pointers, so the lambda fills the
        // window's own fields. The true given to Grade allows several selected rows, which both
        // takeovers depend on when they walk SelectedRows.
        auto* l = new QVBoxLayout(pagina);
        l->addWidget(new QLabel(dica, pagina));
        grade = Grade(pagina, nomeGrade, true);
        l->addWidget(grade, 1);
        auto* b = new QHBoxLayout;
        retorna = Botao(pagina, nomeRetorna, QStringLiteral("&Retornar"));
        acao = Botao(pagina, nomeAcao, textoAcao);
        b->addWidget(retorna);
        b->addStretch(1);
        b->addWidget(acao);
        l->addLayout(b);
    };

    // The company page: takeovers, company file, list exports, groups.
    if (auto* lp = qobject_cast<QBoxLayout*>(TabSheet1->layout())) {
        auto* linha = new QHBoxLayout;
        Button10 = Botao(TabSheet1, "Button10", QStringLiteral("Importa Empresa(s) das OS´s"));
        Button11 = Botao(TabSheet1, "Button11", QStringLiteral("Importa Empresa(s) dos ZUF´s"));
        Button8 = Botao(TabSheet1, "Button8", QStringLiteral("Exporta  Empresa em TXT"));
        Button9 = Botao(TabSheet1, "Button9", QStringLiteral("IMPORTA  Empresa em TXT"));
        Button4 = Botao(TabSheet1, "Button4", QStringLiteral("Exporta Txt"));
        Button35 = Botao(TabSheet1, "Button35", QStringLiteral("Exporta Planilha"));
        Button12 = Botao(TabSheet1, "Button12", QStringLiteral("Grupos Auditorias"));
        // Two rows, so that the window fits a screen 1024 wide.
        for (QPushButton* b : {Button10, Button11, Button8, Button9}) linha->addWidget(b);
        linha->addStretch(1);
        lp->addLayout(linha);
        auto* segunda = new QHBoxLayout;
        for (QPushButton* b : {Button4, Button35, Button12}) segunda->addWidget(b);
        segunda->addStretch(1);
        lp->addLayout(segunda);
    }
    Button5 = Botao(TabSheet2, "Button5", QStringLiteral("Exporta Txt"));
    if (auto* lp = qobject_cast<QBoxLayout*>(TabSheet2->layout())) lp->addWidget(Button5, 0, Qt::AlignLeft);
    Button6 = Botao(TabSheet3, "Button6", QStringLiteral("Exporta Txt"));
    if (auto* lp = qobject_cast<QBoxLayout*>(TabSheet3->layout())) lp->addWidget(Button6, 0, Qt::AlignLeft);

    // Page 5: taxpayers of the imported service orders.
    TabSheet5 = Pagina(PageControl1, "TabSheet5", QStringLiteral("Transporta OS"));
    {
        auto* l = new QVBoxLayout(TabSheet5);
        l->addWidget(Texto(TabSheet5, QStringLiteral("TRANSPORTA EMPRESA DE ORDEM DE SERVIÇO"), true));
        PageControlTab5 = new ui::PageControl(TabSheet5);
        PageControlTab5->setObjectName(QStringLiteral("PageControlTab5"));
        l->addWidget(PageControlTab5, 1);
        TabSheet5_1 = Pagina(PageControlTab5, "TabSheet5_1", QStringLiteral("Contribuintes"));
        lista(TabSheet5_1, QStringLiteral("Duplo clique na grade abaixo para escolher a Ordem de Serviço"), DBGrid6,
              "DBGrid6", BitBtn3, "BitBtn3", Button3, "Button3", QStringLiteral("Transporta para Auditoria"));
    }
    // Page 6: taxpayers of the ZUF register and the years to give them.
    TabSheet6 = Pagina(PageControl1, "TabSheet6", QStringLiteral("Transporta ZUF"));
    {
        auto* l = new QVBoxLayout(TabSheet6);
        PageControlTab6 = new ui::PageControl(TabSheet6);
        PageControlTab6->setObjectName(QStringLiteral("PageControlTab6"));
        l->addWidget(PageControlTab6, 1);

        TabSheet6_1 = Pagina(PageControlTab6, "TabSheet6_1", QStringLiteral("Contribuintes ZUF"));
        lista(TabSheet6_1, QStringLiteral("selecione uma ou mais linhas para transportá-las para Auditorias"), DBGrid5,
              "DBGrid5", BitBtn8, "BitBtn8", Button1, "Button1", QStringLiteral("Transportar para Auditorias"));

        TabSheet6_2 = Pagina(PageControlTab6, "TabSheet6_2", QStringLiteral("Define importação"));
        auto* l2 = new QVBoxLayout(TabSheet6_2);
        l2->addWidget(Texto(TabSheet6_2, QStringLiteral("DEFINE IMPORTAÇÃO DO ZUF"), true));
        auto* h = new QHBoxLayout;
        auto* empresas = new QGroupBox(QStringLiteral("EMPRESAS SELECIONADAS"), TabSheet6_2);
        auto* le = new QVBoxLayout(empresas);
        DBGrid15 = Grade(empresas, "DBGrid15");
        le->addWidget(DBGrid15);
        h->addWidget(empresas, 3);
        auto* periodo = new QGroupBox(QStringLiteral("DEFINE PERÍODO-EXERCÍCIOS"), TabSheet6_2);
        auto* lp = new QVBoxLayout(periodo);
        auto* anos = new QGroupBox(QStringLiteral(" EXERCÍCIOS SELECIONADOS "), periodo);
        auto* la = new QVBoxLayout(anos);
        auto ano = [anos, la](const char* nome, const QString& rotulo) {
            auto* e = new QLineEdit(anos);
            e->setObjectName(QLatin1String(nome));
            e->setMaxLength(4);
            auto* r = new QLabel(rotulo, anos);
            r->setBuddy(e);
            la->addWidget(r);
            la->addWidget(e);
            return e;
        };
        Edit35 = ano("Edit35", QStringLiteral(" Exercício Inicial "));
        Edit36 = ano("Edit36", QStringLiteral(" Exercício Final "));
        lp->addWidget(anos);
        Button38 = Botao(periodo, "Button38",
                         QStringLiteral("Transporta empresas Selecionadas Acima, nos exrcícios selecionados ao lado"));
        lp->addWidget(Button38);
        lp->addStretch(1);
        h->addWidget(periodo, 1);
        l2->addLayout(h, 1);
        BitBtn28 = Botao(TabSheet6_2, "BitBtn28", QStringLiteral("&Retornar"));
        l2->addWidget(BitBtn28, 0, Qt::AlignLeft);
    }

    liga(Button10, &TFrSelServico::Button10Click);
    liga(Button3, &TFrSelServico::Button3Click);
    liga(BitBtn3, &TFrSelServico::BitBtn3Click);
    liga(Button11, &TFrSelServico::Button11Click);
    liga(Button1, &TFrSelServico::Button1Click);
    liga(BitBtn28, &TFrSelServico::BitBtn28Click);
    liga(BitBtn8, &TFrSelServico::BitBtn8Click);
    liga(Button38, &TFrSelServico::Button38Click);
    liga(Button8, &TFrSelServico::Button8Click);
    liga(Button9, &TFrSelServico::Button9Click);
    liga(Button4, &TFrSelServico::Button4Click);
    liga(Button5, &TFrSelServico::Button5Click);
    liga(Button6, &TFrSelServico::Button6Click);
    liga(Button35, &TFrSelServico::Button35Click);
    connect(DBGrid6, &QAbstractItemView::doubleClicked, this, [this] { Protege([this] { DBGrid6DblClick(); }); });
    connect(DBGrid6, &ui::DBGrid::titleClicked, this,
            [this](int coluna) { Protege([this, coluna] { DBGrid6TitleClick(coluna); }); });
}

// ======================================================== service orders

void TFrSelServico::MostraContribOs(const QString& numOs, const QString& ordem) {
    // An empty numOs asks for the taxpayers of all service orders, a filled one for those of that
    // order. The old dataset is released first, so values taken from the current row must be
    // copied before the call, as DBGrid6DblClick does with os.
    Libera({DBGrid6});
    Liga(DBGrid6, consultas().Os_Contrib(numOs, QString(), ordem), 200);
    PageControl1->setActivePage(TabSheet5);
    PageControlTab5->setActivePage(TabSheet5_1);
}

void TFrSelServico::Button10Click() { MostraContribOs(QString(), QString()); }

void TFrSelServico::DBGrid6DblClick() {
    fb::Query* q = DBGrid6->DataSet();
    // The tests run from left to right and rely on the ones before them: no dataset, a closed or
    // empty one, or a row without an order number makes the double click do nothing.
    if (!q || !q->Active() || q->IsEmpty() || q->FieldByName(QStringLiteral("OS")).IsNull()) return;
    const QString os = q->FieldByName(QStringLiteral("OS")).AsString();
    if (Rotinasgerais::Pergunta(QStringLiteral("exibe somente contribuintes da os ") + os)) MostraContribOs(os, QString());
}

void TFrSelServico::DBGrid6TitleClick(int coluna) {
    if (!DBGrid6->dataSource() || coluna < 0 || coluna >= DBGrid6->ColumnCount()) return;
    // The column's field name becomes the sort order. The empty first argument lists the service
    // orders without a filter again, also when a double click had narrowed the list to one.
    MostraContribOs(QString(), DBGrid6->Column(coluna).FieldName());
}

void TFrSelServico::BitBtn3Click() {
    Libera({DBGrid6});
    PageControl1->setActivePage(TabSheet1);
}

void TFrSelServico::IncluiExerciciosPeriodoOs(const QString& codEstab, const QString& inicio, const QString& fim) {
    // Both end years count. A period from 15/03/2019 to 10/02/2021 gives 2019, 2020 and 2021, each
    // as a whole calendar year and not cut to the period's days. Button3Click has already refused
    // invalid dates and periods whose first year is later than the last.
    const int ultimo = Rotinasgerais::AnoDaData(fim);
    for (int ano = Rotinasgerais::AnoDaData(inicio); ano <= ultimo; ++ano)
        IncluiExercicioAno(codEstab, Rotinasgerais::IntComZeros(ano, 4));
}

void TFrSelServico::IncluiExercicioAno(const QString& codEstab, const QString& ano) {
    // Only collects the command; ConcluiTransporte sends it. ano needs its four digits because it
    // is joined into dates: "2020" gives 01/01/2020 and 31/12/2020. codEstab is the company key,
    // which the establishment shares.
    Lista1 << QStringLiteral("INSERT INTO ") + AUD_03_PERIODO +
                  QStringLiteral(" ( CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL )\nVALUES ( ") +
                  QString::number(consultas().ProximoCodigo(AUD_03_PERIODO)) + QStringLiteral(", ") + codEstab +
                  QStringLiteral(", ") + TextoLiteral(ano) + QStringLiteral(", ") +
                  TrataDataFirebird(QStringLiteral("01/01/") + ano) + QStringLiteral(", ") +
                  TrataDataFirebird(QStringLiteral("31/12/") + ano) + QStringLiteral(" )");
    // Lista1 and Lista2 run in parallel, one origin for each command, so both must grow together.
    // Lista3 holds the current taxpayer's origin, set by the takeover loop beforehand; value(0)
    // yields an empty text if the list is empty, so the lengths still agree.
    Lista2 << Lista3.value(0);
}

namespace {

// The companies of the register by key, with their registration.
QHash<QString, QString> EmpresasCadastradas(Tdmarquivosapl& m) {
    // Reads the register once, so that Tria can look up each taxpayer without a query of its own.
    // Registrations are stored already normalised, because Tria normalises only the taxpayer's
    // side before comparing.
    QHash<QString, QString> empresas;
    ui::DataSource* ds = m.CsAuditEmpresas(QString());
    try {
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            empresas.insert(Campo(*q, "CODIGO"), RegistroNumerico(Campo(*q, "INSCRICAO")));
    } catch (...) {
        // The dataset is closed on the error path as well, and the bare throw passes the original
        // exception on unchanged.
        m.FechaQueryGenerico(ds);
        throw;
    }
    m.FechaQueryGenerico(ds);
    return empresas;
}

// Sorts the checked taxpayers into the ones to write, the ones there already
// (or selected twice) and the ones whose key belongs to a company with
// another registration.
struct Triagem {
    QList<Contribuinte> novos;
    int ja = 0;
    QStringList ignoradas;
};

// Example with four selected rows: key 1 not in the register, key 1 again, key 2 registered as 123
// and selected as 00123, key 3 registered as 999 and selected as 555. The result is one new
// company, ja = 2 and one line in ignoradas.
Triagem Tria(const QList<Contribuinte>& contribuintes, const QHash<QString, QString>& cadastradas) {
    Triagem t;
    QSet<QString> vistas;
    for (const Contribuinte& c : contribuintes) {
        // The repeat test comes before the register lookup, so a key counts as repeated whatever
        // became of its first row. A company with another registration thus gives one message,
        // even when selected several times.
        if (vistas.contains(c.chave)) {
            ++t.ja;
            continue;
        }
        vistas.insert(c.chave);
        const auto existente = cadastradas.constFind(c.chave);
        if (existente == cadastradas.constEnd()) {
            t.novos << c;
        } else if (*existente == RegistroNumerico(c.inscricao)) {
            ++t.ja;
        } else {
            t.ignoradas << c.origem + QStringLiteral(": EMPRESA ") + c.chave + QStringLiteral(" já cadastrada com a inscrição ") +
                               (existente->isEmpty() ? QStringLiteral("(vazia)") : *existente) +
                               QStringLiteral(", não transportada");
        }
    }
    return t;
}

// Takes the whole list of problems, so the user sees them together and can correct the selection
// in one go. Because it never returns, the code after each call runs only with checked taxpayers.
[[noreturn]] void RecusaTransporte(const QStringList& problemas) {
    throw Rotinasgerais::Erro(QStringLiteral("NENHUMA EMPRESA FOI TRANSPORTADA:\n") + problemas.join(QLatin1Char('\n')));
}

}  // namespace

void TFrSelServico::Button3Click() {
    const QList<fb::Query::Bookmark> linhas = DBGrid6->SelectedRows();
    if (linhas.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione um ou mais contribuinte abaixo"));
        return;
    }
    fb::Query* q = DBGrid6->DataSet();
    struct Periodo {
        QString inicio, fim;
    };
    QList<Contribuinte> contribuintes;
    QHash<QString, Periodo> periodos;  // by key: the first row of a key rules
    QStringList problemas;
    for (fb::Query::Bookmark b : linhas) {
        q->GotoBookmark(b);
        Contribuinte c;
        const QString cnpj = Campo(*q, "CNPJ");
        c.inscricao = Campo(*q, "INSCRICAO").trimmed();
        c.origem = QStringLiteral("contribuinte ") + c.inscricao + QLatin1Char(' ') + Campo(*q, "NOME") +
                   QStringLiteral(" (OS ") + Campo(*q, "OS") + QLatin1Char(')');
        // Drops the punctuation, so "12.345.678/0001-95" becomes "12345678000195". The check below
        // needs both conditions: SoDigitos sets the upper limit of 14, and the size comparison
        // refuses shorter numbers.
        QString digitos = cnpj.trimmed();
        digitos.remove(QRegularExpression(QStringLiteral("[./-]")));
        if (!SoDigitos(digitos, 14) || digitos.size() != 14)
            problemas << c.origem + QStringLiteral(": CNPJ '") + cnpj + QStringLiteral("' não tem 14 dígitos");
        // A service order may lack the registration, so an empty one passes here; the ZUF takeover
        // refuses it.
        if (!c.inscricao.isEmpty() && !SoDigitos(c.inscricao, 18))
            problemas << c.origem + QStringLiteral(": inscrição '") + c.inscricao + QStringLiteral("' inválida");
        const QString inicio = Campo(*q, "PERIODO_INI");
        const QString fim = Campo(*q, "PERIODO_FIM");
        const QDate di = QDate::fromString(inicio, kFormatoData);
        const QDate df = QDate::fromString(fim, kFormatoData);
        if (!di.isValid() || !df.isValid())
            problemas << c.origem + QStringLiteral(": período da OS inválido ('") + inicio + QStringLiteral("' a '") + fim +
                             QStringLiteral("')");
        else if (di.year() > df.year())
            problemas << c.origem + QStringLiteral(": período da OS começa (") + inicio +
                             QStringLiteral(") depois de terminar (") + fim + QLatin1Char(')');
        // The values are gathered even for a row with a problem, which lets the loop go on and
        // find the problems of the remaining rows. Nothing comes of them, since RecusaTransporte
        // throws before the first command is built.
        c.chave = digitos;
        c.nome = TextoLiteral(Campo(*q, "NOME"));
        c.fantasia = TextoLiteral(Campo(*q, "NOME_FANTASIA"));
        c.inscricaoEmpresa = TrataNumeroFirebird(c.inscricao);
        const QString bairro = Campo(*q, "END_BAIRRO");
        c.estab = QStringList{TrataStringFirebird(c.inscricao),          TrataStringFirebird(digitos),
                              TrataStringFirebird(Campo(*q, "END_LOGRAD_TIPO")), TrataStringFirebird(Campo(*q, "END_LOGRAD_NOME")),
                              TrataStringFirebird(Campo(*q, "END_NUMERO")),      TrataStringFirebird(Campo(*q, "END_COMPLEM")),
                              TrataStringFirebird(bairro),                       TrataStringFirebird(bairro),
                              TrataStringFirebird(Campo(*q, "END_MUNICIPIO")),   TrataStringFirebird(Campo(*q, "END_CEP")),
                              TrataStringFirebird(Campo(*q, "END_UF"))};
        // This matches Tria, which also keeps the first row of a key. A taxpayer selected from one
        // order covering 2018 and then from another covering 2020 gets the exercise 2018 only.
        if (!periodos.contains(c.chave)) periodos.insert(c.chave, {inicio, fim});
        contribuintes << c;
    }
    if (!problemas.isEmpty()) RecusaTransporte(problemas);

    const Triagem t = Tria(contribuintes, EmpresasCadastradas(consultas()));
    // The lists are members and may still hold commands of an earlier attempt that failed while it
    // was being assembled; left in place, those would be sent along with the new ones.
    Lista1.clear();
    Lista2.clear();
    for (const Contribuinte& c : t.novos) {
        Lista3 = QStringList{c.origem};
        // Company, establishment and then exercises: the later rows refer to the earlier ones
        // through CODEMPRESA and CODESTAB. A taxpayer with the years 2019 to 2021 adds 5 commands,
        // and Lista2 receives 5 origins, two here and three from IncluiExercicioAno.
        Lista1 << ComandoEmpresa(c) << ComandoEstab(c);
        Lista2 << c.origem << c.origem;
        const Periodo& p = periodos[c.chave];
        IncluiExerciciosPeriodoOs(c.chave, p.inicio, p.fim);
    }
    // Also called when no taxpayer is new, so the user still gets the counts and the skipped
    // companies.
    ConcluiTransporte(t.ja, t.novos.size(), t.ignoradas);
}

void TFrSelServico::ConcluiTransporte(int jaTransportadas, int transportadas, const QStringList& ignoradas) {
    // The lists are copied and cleared before sending, so a failure leaves no commands behind for
    // the next takeover. An exception from the sending also skips the report and the return to the
    // company page, and the user stays on the page with the selection.
    const QStringList comandos = Lista1;
    const QStringList origens = Lista2;
    Lista1.clear();
    Lista2.clear();
    Lista3.clear();
    consultas().EnviaComandosDbUnidade(comandos, origens);
    QStringList linhas{QString::number(jaTransportadas) + QStringLiteral(" EMPRESAS JÁ foram TRANSPORTADAS anteriormente"),
                       QString(),
                       QString::number(transportadas) + QStringLiteral(" EMPRESAS TRANSPORTADAS nesta operação")};
    if (!ignoradas.isEmpty()) linhas << QString() << ignoradas;
    TFrMensBrevanton2::RelataDetalhe(QStringLiteral("OPERAÇÃO CONCLUÍDA"), linhas.join(QLatin1Char('\n')));
    MostraEmpresas(QString());
    PageControl1->setActivePage(TabSheet1);
}

// ==================================================================== ZUF

void TFrSelServico::Button11Click() {
    Libera({DBGrid5});
    Liga(DBGrid5, consultas().CsZufContribInscrito(QString()), 200);
    PageControl1->setActivePage(TabSheet6);
    PageControlTab6->setActivePage(TabSheet6_1);
}

void TFrSelServico::BitBtn8Click() {
    Libera({DBGrid5});
    PageControl1->setActivePage(TabSheet1);
}

void TFrSelServico::Button1Click() {
    if (DBGrid5->SelectedRows().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione uma ou mais linha abaixo"));
        return;
    }
    // Years typed for an earlier selection are not carried over to a new one.
    Edit35->clear();
    Edit36->clear();
    MostraZufSelecionados(Rotinasfirebird::FiltroLinhasGrid(DBGrid5, QStringLiteral("INSCRICAO")), QString());
}

// DBGrid15 only shows the chosen taxpayers. The takeover reads the selection of DBGrid5, which
// therefore must stay bound, with its rows selected, while this page is open.
void TFrSelServico::MostraZufSelecionados(const QString& inscricoes, const QString& ordem) {
    Libera({DBGrid15});
    Liga(DBGrid15, consultas().CsZufContribInscrito(inscricoes, ordem), 200);
    PageControlTab6->setActivePage(TabSheet6_2);
}

void TFrSelServico::BitBtn28Click() {
    Libera({DBGrid15});
    PageControlTab6->setActivePage(TabSheet6_1);
}

void TFrSelServico::Button38Click() {
    const QString inicial = Edit35->text().trimmed();
    const QString final_ = Edit36->text().trimmed();
    if (inicial.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("Defina qual o ano do exercício INICIAL para as empresas acima"));
        return;
    }
    if (final_.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("Defina qual o ano do exercício INICIAL (INICIAL) para as empresas acima"));
        return;
    }
    // Years are checked before anything is recorded.
    for (const auto& [rotulo, ano] : {std::pair{QStringLiteral("Exercício Inicial"), inicial},
                                      std::pair{QStringLiteral("Exercício Final"), final_}})
        if (!AnoValido(ano))
            throw Rotinasgerais::Erro(rotulo + QStringLiteral(" '") + ano + QStringLiteral("' não é um ano (4 dígitos)"));
    // toInt cannot fail here because AnoValido has accepted both texts. Equal years pass and give
    // one exercise.
    if (inicial.toInt() > final_.toInt())
        throw Rotinasgerais::Erro(QStringLiteral("o Exercício Inicial (") + inicial +
                                  QStringLiteral(") é posterior ao Exercício Final (") + final_ + QLatin1Char(')'));
    // Both years are handed over before the takeover starts, so this step is done even when a
    // taxpayer then makes TransportaEmpresasZuf refuse.
    GravaIniExercIniZufEmp(inicial);
    GravaIniExercFimZufEmp(final_);
    TransportaEmpresasZuf(inicial.toInt(), final_.toInt());
}

void TFrSelServico::TransportaEmpresasZuf(int anoInicial, int anoFinal) {
    // Repeated for callers that pass the years directly: with a reversed range the year loop below
    // would run zero times and create companies without an exercise.
    if (anoInicial > anoFinal)
        throw Rotinasgerais::Erro(QStringLiteral("o Exercício Inicial (") + QString::number(anoInicial) +
                                  QStringLiteral(") é posterior ao Exercício Final (") + QString::number(anoFinal) +
                                  QLatin1Char(')'));
    fb::Query* q = DBGrid5->DataSet();
    QList<Contribuinte> contribuintes;
    QStringList problemas;
    for (fb::Query::Bookmark b : DBGrid5->SelectedRows()) {
        q->GotoBookmark(b);
        Contribuinte c;
        c.inscricao = Campo(*q, "INSCRICAO").trimmed();
        c.origem = QStringLiteral("contribuinte ") + c.inscricao + QLatin1Char(' ') + Campo(*q, "NOME");
        // The three limits alone would admit 10 + 5 + 2 = 17 digits, so the joined code is
        // measured as well. The digit tests stand first in the condition, so CodigoEmpresaZuf
        // receives only digit texts.
        const QString base = Campo(*q, "CNPJ_BASE").trimmed();
        const QString filial = Campo(*q, "CNPJ_FILIAL").trimmed();
        const QString dig = Campo(*q, "CNPJ_DIG").trimmed();
        // Whole numbers that make a CNPJ of at most 14 digits.
        if (!SoDigitos(base, 10) || !SoDigitos(filial, 5) || !SoDigitos(dig, 2) ||
            Tdmarquivosapl::CodigoEmpresaZuf(base, filial, dig).size() > 14) {
            problemas << c.origem + QStringLiteral(": CNPJ '") + base + QLatin1Char('/') + filial + QLatin1Char('-') + dig +
                             QStringLiteral("' inválido");
            // A refused row is left out and the loop goes on, so each row reports at most one
            // problem; in the other takeover one row can report its CNPJ, registration and period
            // together.
            continue;
        }
        if (!SoDigitos(c.inscricao, 18)) {
            problemas << c.origem + QStringLiteral(": inscrição '") + c.inscricao + QStringLiteral("' inválida");
            continue;
        }
        c.chave = Tdmarquivosapl::CodigoEmpresaZuf(base, filial, dig);
        c.nome = TextoLiteral(Campo(*q, "NOME"));
        c.fantasia = TextoLiteral(Campo(*q, "FANTASIA"));
        c.inscricaoEmpresa = TrataNumeroFirebird(c.inscricao);
        // The same 11 positions as in Button3Click. The bare NULL stands for END_DISTRITO, so it
        // must keep its place between END_BAIRRO and END_MUNICIPIO.
        c.estab = QStringList{TextoLiteral(c.inscricao),
                              TextoLiteral(c.chave),
                              TextoLiteral(Campo(*q, "END_LOGRAD_TIPO")),
                              TextoLiteral(Campo(*q, "END_LOGRAD_NOME")),
                              TextoLiteral(Campo(*q, "END_NUMERO")),
                              TextoLiteral(Campo(*q, "END_COMPLEM")),
                              TextoLiteral(Campo(*q, "END_BAIRRO")),
                              QStringLiteral("NULL"),
                              TextoLiteral(Campo(*q, "END_MUNICIPIO")),
                              TextoLiteral(Campo(*q, "END_CEP")),
                              TextoLiteral(Campo(*q, "END_UF"))};
        contribuintes << c;
    }
    if (!problemas.isEmpty()) RecusaTransporte(problemas);

    const Triagem t = Tria(contribuintes, EmpresasCadastradas(consultas()));
    Lista1.clear();
    Lista2.clear();
    for (const Contribuinte& c : t.novos) {
        Lista3 = QStringList{c.origem};
        Lista1 << ComandoEmpresa(c) << ComandoEstab(c);
        Lista2 << c.origem << c.origem;
        // Each new company gets the same years: 2019 to 2021 means 3 exercises, so two new
        // companies make 2 x (2 + 3) = 10 commands in the one unit.
        for (int ano = anoInicial; ano <= anoFinal; ++ano) IncluiExercicioAno(c.chave, QString::number(ano));
    }
    ConcluiTransporte(t.ja, t.novos.size(), t.ignoradas);
}
