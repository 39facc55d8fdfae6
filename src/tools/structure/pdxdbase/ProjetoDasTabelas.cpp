/*
 * Records a set of desktop tables as a project in the register reached through kAliasPranchelo,
 * and holds the dialog that starts it. ExportaProjeto checks its arguments, reads each source's
 * definitions, then writes the project row, the database row and, per table, rows for the table,
 * its fields and its named indexes, linked by the Codigo each Post yields. Refusals come back in
 * recusa, while a table that fails goes into falhas and the next one is tried. TFrExportaProjeto
 * gathers the name, the database values and the file list, and shows the result.
 */
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"

#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "desktop/Table.h"
#include "text/ItensNaJanela.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace pranchelo {

namespace {

// The position of a key here is its row in Vdados: the constructor lays the rows out from this
// list, and Valor and DefineValor find a row by exact text. A key renamed here must be renamed in
// BitBtn2Click too, or Valor gives an empty text for it.
const QStringList kChaves = {QStringLiteral("Nome"), QStringLiteral("Tipo"), QStringLiteral("Alias"),
                             QStringLiteral("Diretorio"), QStringLiteral("Diretorio Raiz")};

// The database kinds of the register, 0 to 5.
constexpr int kUltimoTipoBanco = 5;

// A file's structure, read before anything is written.
struct Estrutura {
    QString arquivo;
    // Keeps the definitions from the first reading until the rows are written, so the source is
    // not read a second time.
    std::unique_ptr<desktop::Table> tabela;
};

// Returns the table already open, ready for Append. The caller owns it, and a row appended but not
// posted goes with it.
std::unique_ptr<desktop::Table> Registro(const QString& arquivo) {
    auto t = std::make_unique<desktop::Table>();
    t->setDatabaseName(kAliasPranchelo);
    t->setTableName(arquivo);
    t->Open();
    return t;
}

// Codigo is read after Post, from the record just written; the callers use it as the link for
// dependent rows and as the handle for undoing this one.
int Grava(desktop::Table& t) {
    t.Post();
    return t.FieldByName(QStringLiteral("Codigo")).AsInteger();
}

// Looks each row up again by its code, so it does not depend on where the cursor stands; a code
// that is not found is passed over.
void Apaga(desktop::Table& t, const std::vector<int>& codigos) {
    for (int c : codigos)
        if (t.Locate(QStringLiteral("Codigo"), c)) t.Delete();
}

}  // namespace

// True when the field is one of those in the primary key. The names are compared whole and with
// case: with key fields "Codigo;Item", "Item" is in the key, "item" and "Cod" are not. A negative
// KeyIndexNo means no key, and must be tested before it is used as a subscript.
bool CampoEhChavePrimaria(const QString& nome, const desktop::Table& tabela) {
    const int chave = tabela.KeyIndexNo();
    if (chave < 0) return false;
    return tabela.IndexDefinitions()[size_t(chave)].Fields.split(QLatin1Char(';')).contains(nome, Qt::CaseSensitive);
}

// A filled recusa means the export was turned down and no table was tried; otherwise falhas,
// exportadas and avisos tell how each entry went. An error while the register is opened, or while
// the project and database rows are posted, is not caught here and reaches the caller. barra may
// be null.
ExportacaoProjeto ExportaProjeto(const QString& nomeProjeto, const BancoDoProjeto& banco, const QStringList& arquivos,
                                 QProgressBar* barra) {
    ExportacaoProjeto r;
    if (nomeProjeto.isEmpty()) {
        r.recusa = QStringLiteral("indique o nome do projeto");
        return r;
    }
    if (banco.nome.isEmpty()) {
        r.recusa = QStringLiteral("informe, pelo menos, o nome do banco de dados");
        return r;
    }
    bool numero = true;
    // An empty text also fails toInt, so the test below looks at emptiness first: blank is
    // accepted and leaves Tipo unset further down, " 3 " gives 3, "6" and "x" are refused.
    const int tipo = banco.tipo.trimmed().toInt(&numero);
    if (!banco.tipo.trimmed().isEmpty() && (!numero || tipo < 0 || tipo > kUltimoTipoBanco)) {
        r.recusa = QStringLiteral("Tipo do banco de dados deve ser um número de 0 a ") + QString::number(kUltimoTipoBanco) +
                   QStringLiteral(": ") + banco.tipo;
        return r;
    }

    // A file whose name the register cannot hold (it would go in with "?"
    // for the character) refuses the export before anything is written.
    for (const QString& a : arquivos) {
        // Only the name without its folder is checked, since that is all NomeTabela receives.
        const QString nome = QFileInfo(a).fileName();
        if (const QString recusa = desktop::RecusaCaracteres(QStringLiteral("NomeTabela"), nome); !recusa.isEmpty()) {
            r.recusa = QStringLiteral("tabela ") + nome + QStringLiteral(": ") + recusa;
            return r;
        }
    }

    // Every file read first: one that cannot be read is named, and no row
    // of it is ever written.
    std::vector<Estrutura> estruturas;
    for (const QString& a : arquivos) {
        // The try is inside the loop, so one unreadable source costs only its own entry.
        try {
            auto t = std::make_unique<desktop::Table>();
            t->setTableName(a);
            t->ReadDefinitions();
            estruturas.push_back({a, std::move(t)});
        } catch (const desktop::Erro& e) {
            r.falhas << a + QStringLiteral(": ") + e.message();
        }
    }

    // Reached only after the argument checks, so an export they refuse does not touch the
    // register.
    GaranteRegistroProjetos();
    auto projetos = Registro(QStringLiteral("projetos.DB"));
    auto bancos = Registro(QStringLiteral("proj_BancoDeDados.DB"));
    auto tabelas = Registro(QStringLiteral("tabelas.DB"));
    auto campos = Registro(QStringLiteral("campos.DB"));
    auto indices = Registro(QStringLiteral("indicesSecundarios.DB"));

    // The project's row and its database's are both filled before either
    // is written: a value one of them refuses (a character the register's
    // files cannot hold, a text longer than its field) is told and leaves
    // the register as it was.
    try {
        projetos->Append();
        projetos->FieldByName(QStringLiteral("Nome")).setAsString(nomeProjeto);
        projetos->FieldByName(QStringLiteral("DataConstituicao")).setAsDate(QDate::currentDate());
        bancos->Append();
        bancos->FieldByName(QStringLiteral("Nome")).setAsString(banco.nome);
        if (!banco.tipo.trimmed().isEmpty()) bancos->FieldByName(QStringLiteral("Tipo")).setAsInteger(tipo);
        bancos->FieldByName(QStringLiteral("NomeAlias")).setAsString(banco.alias);
        bancos->FieldByName(QStringLiteral("Diretorio")).setAsString(banco.diretorio);
        bancos->FieldByName(QStringLiteral("DiretorioRaiz")).setAsString(banco.diretorioRaiz);
    } catch (const desktop::Erro& e) {
        r.recusa = e.message();  // the rows go with their tables, unwritten
        return r;
    }
    // The order matters: the database row needs the project's code, which is known only after the
    // project is posted, and each table row below needs the database's code.
    r.codigoProjeto = Grava(*projetos);
    bancos->FieldByName(QStringLiteral("CodigoProjeto")).setAsInteger(r.codigoProjeto);
    r.codigoBanco = Grava(*bancos);

    if (barra) {
        barra->setRange(0, int(estruturas.size()));
        barra->setValue(0);
        barra->setVisible(true);
    }
    int i = 0;
    for (const Estrutura& e : estruturas) {
        // Set before the table is handled, so the bar counts the tables finished: with three it
        // shows 0, 1, 2, and is hidden after the last.
        if (barra) barra->setValue(i++);
        const desktop::Table& t = *e.tabela;
        // Codes of the rows this entry has posted, kept for the undo. A code is added only once
        // its Post has succeeded; a row that fails in Post is still being edited and is dropped by
        // Cancel instead.
        std::vector<int> tabelaFeita, camposFeitos, indicesFeitos;
        try {
            tabelas->Append();
            tabelas->FieldByName(QStringLiteral("NomeTabela")).setAsString(QFileInfo(e.arquivo).fileName());
            tabelas->FieldByName(QStringLiteral("CodigoBancoDeDados")).setAsInteger(r.codigoBanco);
            const int codigoTabela = Grava(*tabelas);
            tabelaFeita.push_back(codigoTabela);
            for (const desktop::DefCampo& c : t.FieldDefinitions()) {
                campos->Append();
                campos->FieldByName(QStringLiteral("CodigoTabela")).setAsInteger(codigoTabela);
                campos->FieldByName(QStringLiteral("NomeCampo")).setAsString(c.Name);
                campos->FieldByName(QStringLiteral("Tipo")).setAsInteger(c.DataType);
                campos->FieldByName(QStringLiteral("Tamanho")).setAsInteger(c.Size);
                campos->FieldByName(QStringLiteral("Requerido")).setAsBoolean(c.Required);
                // The flag is written only for key fields; for the others the column is left
                // unset, not set to false.
                if (CampoEhChavePrimaria(c.Name, t)) campos->FieldByName(QStringLiteral("ChavePrimaria")).setAsBoolean(true);
                camposFeitos.push_back(Grava(*campos));
            }
            for (const desktop::DefIndice& d : t.IndexDefinitions()) {
                // An index without a name gets no row; the key is recorded through ChavePrimaria
                // on its fields.
                if (d.Name.isEmpty()) continue;
                indices->Append();
                indices->FieldByName(QStringLiteral("CodigoTabela")).setAsInteger(codigoTabela);
                indices->FieldByName(QStringLiteral("NomeIndice")).setAsString(d.Name);
                indices->FieldByName(QStringLiteral("Campos")).setAsString(d.Fields);
                // The layer keeps no list of descending fields apart from
                // the option: a descending index is descending on all.
                if (d.Options & desktop::ixDescending)
                    indices->FieldByName(QStringLiteral("Descendente")).setAsString(d.Fields);
                indices->FieldByName(QStringLiteral("Opcoes")).setAsString(Rotinasgerais::TextoOpcoesIndice(unsigned(d.Options)));
                indices->FieldByName(QStringLiteral("Expressao")).setAsString(d.Expression);
                indicesFeitos.push_back(Grava(*indices));
            }
            // Reached only with all the entry's rows posted. An entry with an index note is still
            // counted as exported and appears in avisos as well.
            r.exportadas << e.arquivo;
            if (!t.IndexNote().isEmpty()) r.avisos << e.arquivo + QStringLiteral(": ") + t.IndexNote();
        } catch (const std::exception& erro) {
            // The entry leaves nothing behind.
            for (desktop::Table* x : {tabelas.get(), campos.get(), indices.get()})
                if (x->Editing()) x->Cancel();
            // Rows that point to the table go first and the table's own row last, so a deletion
            // that stops midway does not leave field or index rows without their table row. An
            // error here is swallowed so that the one reported is the error that started the undo,
            // and the loop goes on.
            try {
                Apaga(*indices, indicesFeitos);
                Apaga(*campos, camposFeitos);
                Apaga(*tabelas, tabelaFeita);
            } catch (const std::exception&) {
            }
            // Erro carries its text as a QString; any other exception has only what(), which is
            // read as UTF-8.
            const auto* d = dynamic_cast<const desktop::Erro*>(&erro);
            r.falhas << e.arquivo + QStringLiteral(": ") + (d ? d->message() : QString::fromStdString(erro.what()));
        }
    }
    if (barra) barra->setVisible(false);
    return r;
}

TFrExportaProjeto* FrExportaProjeto = nullptr;

// The widgets are given this dialog or the group box as parent, so Qt destroys them with it and
// none is deleted by hand.
TFrExportaProjeto::TFrExportaProjeto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrExportaProjeto"));
    setWindowTitle(QStringLiteral("Exporta Projeto"));
    auto* lay = new QVBoxLayout(this);

    LBoxTabelas = new QListWidget(this);
    LBoxTabelas->setObjectName(QStringLiteral("LBoxTabelas"));
    auto* rotuloTabelas = new QLabel(QStringLiteral("&Tabelas"), this);
    rotuloTabelas->setBuddy(LBoxTabelas);
    lay->addWidget(rotuloTabelas);
    lay->addWidget(LBoxTabelas, 1);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* rotuloNome = new QLabel(QStringLiteral("Nome do Projeto"), this);
    rotuloNome->setBuddy(Edit1);
    lay->addWidget(rotuloNome);
    lay->addWidget(Edit1);

    auto* grupo = new QGroupBox(QStringLiteral(" Banco de Dados "), this);
    auto* layGrupo = new QVBoxLayout(grupo);
    Vdados = new QTableWidget(int(kChaves.size()), 2, grupo);
    Vdados->setObjectName(QStringLiteral("Vdados"));
    Vdados->setAccessibleName(QStringLiteral("Banco de Dados"));
    Vdados->setHorizontalHeaderLabels({QStringLiteral("Chave"), QStringLiteral("Valor")});
    Vdados->verticalHeader()->setVisible(false);
    Vdados->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < kChaves.size(); ++i) {
        auto* chave = new QTableWidgetItem(kChaves[i]);  // janela: chaves fixas (kChaves)
        // Clears only the edit flag, so the key cell can still be selected while the user types in
        // the second column.
        chave->setFlags(chave->flags() & ~Qt::ItemIsEditable);
        Vdados->setItem(i, 0, chave);
        // Each value cell gets an item even when empty, because DefineValor uses the item without
        // testing it for null.
        Vdados->setItem(i, 1, new QTableWidgetItem(QString()));
    }
    auto* rotuloDados = new QLabel(QStringLiteral("Dados do Banco"), grupo);
    rotuloDados->setBuddy(Vdados);
    layGrupo->addWidget(rotuloDados);
    layGrupo->addWidget(Vdados);
    lay->addWidget(grupo);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(QStringLiteral("Progresso"));
    ProgressBar1->setVisible(false);
    lay->addWidget(ProgressBar1);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Retorna&r"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Exportar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botoes->addStretch(1);
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    lay->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Execute shows the dialog through this callable, so another can be put in its place to run
    // without a modal loop.
    MostraModal = [this] { return exec(); };
}

// Replaces the previous list. The item texts are the dialog's only record of the files:
// BitBtn2Click reads them back as the paths to open.
void TFrExportaProjeto::DefineArquivos(const QStringList& arquivos) {
    LBoxTabelas->clear();
    LBoxTabelas->addItems(text::ItensParaJanela(arquivos));
}

int TFrExportaProjeto::Execute(const QStringList& arquivos) {
    DefineArquivos(arquivos);
    // Adds the maximized flag to the current state, keeping the other flags.
    setWindowState(windowState() | Qt::WindowMaximized);
    return MostraModal();
}

void TFrExportaProjeto::BitBtn1Click() { reject(); }

// An unknown key, or a row without an item, gives an empty text, the same as a value left blank.
QString TFrExportaProjeto::Valor(const QString& chave) const {
    const int i = int(kChaves.indexOf(chave));
    if (i < 0 || !Vdados->item(i, 1)) return {};
    return Vdados->item(i, 1)->text();
}

void TFrExportaProjeto::DefineValor(const QString& chave, const QString& valor) {
    const int i = int(kChaves.indexOf(chave));
    // A key not in kChaves is ignored.
    if (i >= 0) Vdados->item(i, 1)->setText(text::TextoParaJanela(valor));
}

void TFrExportaProjeto::BitBtn2Click() {
    QStringList arquivos;
    for (int i = 0; i < LBoxTabelas->count(); ++i) arquivos << LBoxTabelas->item(i)->text();
    // The values go by position and are all text, so two of them swapped would still compile and
    // end in each other's columns.
    const BancoDoProjeto banco{Valor(QStringLiteral("Nome")), Valor(QStringLiteral("Tipo")), Valor(QStringLiteral("Alias")),
                               Valor(QStringLiteral("Diretorio")), Valor(QStringLiteral("Diretorio Raiz"))};
    ExportacaoProjeto r;
    try {
        r = ExportaProjeto(Edit1->text(), banco, arquivos, ProgressBar1);
    } catch (const desktop::Erro& e) {
        // An exception leaves ExportaProjeto before the line that hides the bar, so it is hidden
        // here.
        ProgressBar1->setVisible(false);
        ui::ShowMessage(e.message());
        return;
    }
    if (!r.recusa.isEmpty()) {
        ui::ShowMessage(r.recusa);
        return;
    }
    // The plain message is shown only when nothing failed and nothing was noted; with both
    // failures and notes, the two reports below appear one after the other. The dialog stays open
    // in each case, ready for another export.
    if (r.falhas.isEmpty() && r.avisos.isEmpty())
        ui::ShowMessage(QStringLiteral("operação concluida"));
    if (!r.falhas.isEmpty())
        TFrMensBrevanton2::Relata(QStringLiteral("operação concluida; tabelas não exportadas:"), r.falhas);
    if (!r.avisos.isEmpty())
        TFrMensBrevanton2::Relata(QStringLiteral("operação concluida; índices não lidos, fora do projeto:"), r.avisos);
}

}  // namespace pranchelo
