// The standard signature of each report, per user: the page lists the
// selected user's rows (one per catalogued report), alters one row at a
// time without a question, rebuilds the rows from the user's own settings,
// and writes them to and reads them from a text file.

#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosAplPaginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;
using registros::ModuloAplicacao;

namespace {

// Serves as the page's title and also ends the questions of the export and the import, so a new
// wording shows in all three places.
const QString kTituloAssPadrao = QStringLiteral("Assinatura Padrão, Única, Pré-Estabelecidas para Cada Relatório");
// The numeric columns of the alteration, walked by BitBtn140Click. Each name is both a column in
// the UPDATE and the key of an edit in the panel, so it must also be among the page's columns.
const QStringList kPosicao{QStringLiteral("LARGURA_ASSINA"), QStringLiteral("ALTURA_ASSINA"),
                           QStringLiteral("POS_TOPO_ASSINA"), QStringLiteral("POS_ESQ_ASSINA"),
                           QStringLiteral("STRETCH_ASSINA")};

// A column name padded to the width the alteration's statement lines up.
QString Alinhado(const QString& coluna) { return coluna.leftJustified(21, QLatin1Char(' ')) + QStringLiteral("= "); }

// The trim only decides between null and text: "   " becomes null, while " a.bmp" is kept with its
// leading blank.
fb::Value Texto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}
// The cast matters because qint64 and int64_t may be different types of the same width, and
// Storage is built here from int64_t.
fb::Value Inteiro(qint64 v) { return fb::Value(fb::Value::Storage(int64_t(v))); }

// One line of the text file, read and checked before anything is written.
struct LinhaAssPadrao {
    QString relatorio, prefixo, path;
    // The index is a contract between LeAssPadrao, which fills it, and the two places that read
    // it: 0 is N_ORDEM, 1 to 4 the placement, 5 the stretch, 6 CONTROLE. A field left empty in the
    // file is a null value here, not zero.
    fb::Value numeros[7];  // N_ORDEM, the four placement fields, STRETCH_ASSINA, CONTROLE
};

// The signature patterns' file as the export writes it: a heading line,
// then the table's 13 columns a line, each between quotes or not. The code,
// the user and the picture are not read back.
const text::LeiauteRegistros& LeiauteAssPadrao() {
    // Built once, at the first call, which is the import's registration further down while the
    // program's static objects are being set up. Later readings share the same layout.
    static const text::LeiauteRegistros l = [] {
        text::LeiauteRegistros r;
        r.aspas = true;
        r.cabecalho = 1;
        r.todosOsSeparadores = true;
        // A field's place in this list is the index the reading uses: RELATORIO is 2, N_ORDEM 3,
        // PREFIXO 4, PATH_ASSINA 6. CODIGO, CODUSUARIO and FOTO_ASSINA must stay listed although
        // their values go unused, or the fields after them would shift.
        r.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true),
                    text::CampoTexto(QStringLiteral("CODUSUARIO"), 0, true),
                    text::CampoTexto(QStringLiteral("RELATORIO"), 500),
                    text::CampoNumero(QStringLiteral("N_ORDEM"), 0),
                    text::CampoTexto(QStringLiteral("PREFIXO"), 10),
                    text::CampoTexto(QStringLiteral("FOTO_ASSINA"), 0, true),
                    text::CampoTexto(QStringLiteral("PATH_ASSINA"), 2000, true)};
        // These six follow in places 7 to 12, in the order the export selects them.
        for (const char* n : {"LARGURA_ASSINA", "ALTURA_ASSINA", "POS_TOPO_ASSINA", "POS_ESQ_ASSINA", "STRETCH_ASSINA",
                              "CONTROLE"})
            r.campos << text::CampoNumero(QString::fromLatin1(n), 0, true);
        return r;
    }();
    return l;
}

// What one reading yields. LeAssPadrao fills it only after the whole file has passed, so a caller
// never gets part of a refused file.
struct AssPadraoLidas {
    QList<LinhaAssPadrao> registros;
    // What the closing words say of the reading.
    QString aviso;
};

// The file read whole through the record reading: false when it cannot be
// opened; raises the refusal of every bad line, the file named, nothing
// taken.
bool LeAssPadrao(const QString& arquivo, AssPadraoLidas& r) {
    text::RegistrosLidos lido;
    // A file that cannot be opened leaves r as the caller gave it, and the caller chooses the
    // words for it. Bad lines take the other way out, the exception below.
    if (!text::LeArquivoRegistros(arquivo, LeiauteAssPadrao(), lido)) return false;
    if (!lido.Recusas.isEmpty())
        throw ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, nada foi importado:\n") +
                           text::ResumoRecusas(lido.Recusas));
    // Starting from an empty result keeps rows of an earlier reading from mixing with these when
    // the same object is passed twice.
    r = AssPadraoLidas();
    // Maps numeros to the file's fields: numeros[0] comes from field 3, and numeros[1] to
    // numeros[6] from fields 7 to 12. For "1;2;(31) ANTECIPAÇÃO;1;31;;a.bmp;1;2;3;4;0;17" that
    // gives 1, then 1, 2, 3, 4, 0, 17.
    static const int kCamposNumeros[] = {3, 7, 8, 9, 10, 11, 12};
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        LinhaAssPadrao a;
        a.relatorio = l.Texto(2);
        a.prefixo = l.Texto(4);
        a.path = l.Texto(6);
        for (int k = 0; k < 7; ++k)
            a.numeros[k] = l.Vazio(kCamposNumeros[k]) ? fb::Value() : Inteiro(l.Numero(kCamposNumeros[k]));
        r.registros << a;
    }
    // Notices do not stop the reading, unlike refusals. With none, the join gives an empty text,
    // which the callers test before adding a line to their message.
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return true;
}

// Null becomes an empty piece, so the joined line of the import's check keeps its number of
// pieces.
QString Valor(const fb::Value& v) { return v.isNull() ? QString() : v.toString(); }

// The import in the list of imports of delimited files.
const bool kImportacaoAssPadrao = [] {
    // The lambda runs while static objects are initialised, so the import is registered without
    // anyone calling for it. The constant exists only to make that happen.
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("assinaturas padrão dos relatórios: importa TXT");
    i.leiaute = LeiauteAssPadrao();
    i.cabecalho = "\"CODIGO\";\"CODUSUARIO\";\"RELATORIO\"\r\n";
    // The two escapes are Ç and à as single bytes, not UTF-8. The second escape ends at the O
    // because O is no hexadecimal digit; a letter from A to F there would be swallowed into it.
    i.linhaBoa = "1;2;(31) ANTECIPA\xC7\xC3O;1;31;;a.bmp;1;2;3;4;0;17";
    // What the good line must come out as, ten pieces: report, order, prefix, path, then the six
    // remaining numbers. The file's code 1, its user 2 and the empty picture field leave no trace.
    // A change in the pieces joined below must be repeated here.
    i.gravadoBom = QStringLiteral("(31) ANTECIPAÇÃO|1|31|a.bmp|1|2|3|4|0|17");
    // This entry goes through the same LeAssPadrao as the page's import button but touches no
    // database: it only reports what was read. A reading without rows leaves aceito false.
    i.importa = text::ImportaRecusando<ErroCadastro>([](const QString& arquivo, text::ResultadoImportacao& r) {
        AssPadraoLidas lidas;
        if (!LeAssPadrao(arquivo, lidas)) {
            r.mensagem = QStringLiteral("arquivo não pode ser aberto");
            return;
        }
        r.aceito = !lidas.registros.isEmpty();
        r.mensagem = QStringLiteral("registros importados de \n") + arquivo +
                     (lidas.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lidas.aviso);
        for (const LinhaAssPadrao& a : lidas.registros) {
            QStringList v{a.relatorio, Valor(a.numeros[0]), a.prefixo, a.path};
            for (int k = 1; k < 7; ++k) v << Valor(a.numeros[k]);
            r.gravados << v.join(QLatin1Char('|'));
        }
    });
    return text::RegistraImportacao(i);
}();

}  // namespace

// Works in a fixed order: the definition is filled, the page is created from it, the extra
// controls are hung on the page's own areas, the page is added to the form, and last some of its
// signals are redirected to this form's methods.
void TFrCadastrosApl::MontaPaginaAssPadraoRels() {
    Definicao d;
    d.titulo = kTituloAssPadrao;
    d.tabela = Geralbrevanton::AA004_01USUAR_ASSPAD;
    d.colunas = {Coluna{QStringLiteral("PATH_ASSINA"), QStringLiteral("ARQUIVO ASSINATURA:")},
                 Coluna{QStringLiteral("LARGURA_ASSINA"), QStringLiteral("LARGURA_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("ALTURA_ASSINA"), QStringLiteral("ALTURA_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("POS_TOPO_ASSINA"), QStringLiteral("POS_TOPO_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("POS_ESQ_ASSINA"), QStringLiteral("POS_ESQ_ASSINA:"), Literal::Inteiro},
                 Coluna{QStringLiteral("STRETCH_ASSINA"), QStringLiteral("STRETCH_ASSINA:"), Literal::Inteiro}};
    // Index 5 is STRETCH_ASSINA, which is typed by nobody: CheckBox8Click writes its 0 or 1. A
    // column inserted before it in the list would make this line lock the wrong field.
    d.colunas[5].somenteLeitura = true;
    d.forma = registros::Forma::C;
    d.confirma = false;
    d.consistencia = false;
    d.larguraMaxima = 200;
    d.focoAltera = QStringLiteral("LARGURA_ASSINA");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    // Reads CodUsuarioAssPadrao at the moment of each query, not when the page is built, so
    // picking another user needs only a new load of the list. With no user picked yet the code
    // goes in as 0, which keeps the query's argument a number.
    d.consulta = [this](const QString& ordem) {
        return ModuloAplicacao().AssPadraoUsuarioRels(
            CodUsuarioAssPadrao.isEmpty() ? QStringLiteral("0") : CodUsuarioAssPadrao, ordem);
    };
    d.nomePagina = QStringLiteral("PaginaAssPadraoRels");
    d.nomeGrade = QStringLiteral("DBGrid58");
    d.nomePainel = QStringLiteral("GroupBoxAssPadrao");
    d.nomeRetorna = QStringLiteral("BitBtn139");
    d.nomeAdiciona = QStringLiteral("ButtonAssPadraoAdiciona");
    d.nomeAltera = QStringLiteral("Button196");
    d.nomeExclui = QStringLiteral("ButtonAssPadraoExclui");
    d.nomeOk = QStringLiteral("BitBtn140");
    d.nomeDesiste = QStringLiteral("BitBtn141");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl::BitBtn140: ");
    PaginaAssPadraoRels = new CadastroPagina(d);
    CadastroPagina* p = PaginaAssPadraoRels;
    // A second name for the page's own grid, not another grid.
    DBGrid58 = p->Grade;
    // Rows come only from the completion, the rebuild and the import.
    p->BotaoAdiciona->setVisible(false);
    p->BotaoExclui->setVisible(false);
    p->Titulo->setToolTip(QStringLiteral("    Duplo clique na linha abaixo para alterar os dados do registro"));

    // The user whose rows are listed.
    GroupBoxUsuarioAssPadrao = cadastrosapl::BlocoUsuario(p, QStringLiteral("GroupBoxUsuarioAssPadrao"));
    p->BarraBotoes->parentWidget()->layout()->addWidget(GroupBoxUsuarioAssPadrao);

    // The panel's stretch box and picture area.
    CheckBox8 = new QCheckBox(QStringLiteral("<--- Stretch"), p->Painel);
    CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
    p->AreaExtra->addWidget(CheckBox8);
    auto* caixa = new QGroupBox(QStringLiteral(" Assinatura "), p->Painel);
    auto* la = new QHBoxLayout(caixa);
    ImageAssPadrao = new QLabel(caixa);
    ImageAssPadrao->setObjectName(QStringLiteral("ImageAssPadrao"));
    // The fixed size keeps a large picture from pushing the panel apart, and it is also the size
    // CheckBox9Click scales to.
    ImageAssPadrao->setFixedSize(177, 57);
    ImageAssPadrao->setFrameShape(QFrame::Box);
    auto* carrega = new QPushButton(QStringLiteral("Carrega"), caixa);
    carrega->setObjectName(QStringLiteral("Button194"));
    auto* apaga = new QPushButton(QStringLiteral("Apaga"), caixa);
    apaga->setObjectName(QStringLiteral("Button195"));
    CheckBox9 = new QCheckBox(QStringLiteral("Strech"), caixa);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    CheckBox9->setChecked(true);
    la->addWidget(ImageAssPadrao);
    la->addWidget(carrega);
    la->addWidget(apaga);
    la->addWidget(CheckBox9);
    p->AreaExtra->addWidget(caixa);

    // The page's own buttons.
    struct Extra {
        const char* nome;
        const char* rotulo;
        void (TFrCadastrosApl::*acao)();
    };
    // Each insertion pushes the stretch one place on, so the increment keeps the buttons in the
    // order listed. With 8 items in the bar they go in at 7, 8 and 9, and the stretch ends at 10.
    int posicao = p->BarraBotoes->count() - 1;  // before the stretch
    for (const Extra& e : {Extra{"Button204", "Refaz Registros", &TFrCadastrosApl::Button204Click},
                           Extra{"Button205", "Exporta Txt", &TFrCadastrosApl::Button205Click},
                           Extra{"Button206", "Importa Txt", &TFrCadastrosApl::Button206Click}}) {
        auto* b = new QPushButton(QString::fromUtf8(e.rotulo), p);
        b->setObjectName(QString::fromLatin1(e.nome));
        b->setAutoDefault(false);
        p->BarraBotoes->insertWidget(posicao++, b);
        // Copied out because e refers to an element of a temporary list that is gone after the
        // loop, long before any click.
        const auto acao = e.acao;
        // The three actions can raise ErroCadastro, and Qt does not support an exception leaving a
        // slot, so they run through ExecutaTratando.
        connect(b, &QPushButton::clicked, this,
                [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }
    // In a dialog, Enter pressed in a field can trigger an auto-default button; here that would
    // open the file dialog or wipe the path.
    for (QPushButton* b : {carrega, apaga}) b->setAutoDefault(false);
    connect(carrega, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button194Click(); }); });
    connect(apaga, &QPushButton::clicked, this, [this] { Button195Click(); });
    connect(CheckBox9, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
    // The signal clicked comes from the user's action; setChecked called from code does not emit
    // it. So ticking the box from code does not write to STRETCH_ASSINA.
    connect(CheckBox8, &QCheckBox::clicked, this, [this] { CheckBox8Click(); });

    AdicionaPagina(p, QStringLiteral("TabSheet16"), QStringLiteral("PageControlTab16"), QStringLiteral("TabSheet16_3"));
    // "&Retornar" goes back to the users page; the save is the page's own
    // statement; a double-click alters the row.
    disconnect(p, &CadastroPagina::retorna, this, nullptr);
    disconnect(p, &CadastroPagina::escolhe, this, nullptr);
    connect(p, &CadastroPagina::retorna, this, [this] { BitBtn139Click(); });
    connect(p, &CadastroPagina::escolhe, this, [this] { registros::ExecutaTratando([this] { Button196Click(); }); });
    // Here the receiver is the page itself: its own handler for the button is removed, so that a
    // click runs only Button196Click.
    disconnect(p->BotaoAltera, &QPushButton::clicked, p, nullptr);
    connect(p->BotaoAltera, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { Button196Click(); }); });
    // Without this a click on OK would run the page's own handler besides the UPDATE of
    // BitBtn140Click.
    disconnect(p->BotaoOk, &QPushButton::clicked, p, nullptr);
    connect(p->BotaoOk, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn140Click(); }); });
}

// The full preparation is used here when the user or the whole set of rows has changed; the
// lighter AtualizaTelaAssPadraoRels follows the saving of a single row.
void TFrCadastrosApl::PreparaTelaAssPadraoRels(const QString& ordem) { PaginaAssPadraoRels->PreparaTela(ordem); }
void TFrCadastrosApl::AtualizaTelaAssPadraoRels(const QString& ordem) { PaginaAssPadraoRels->AtualizaTela(ordem); }

// When no user is taken nothing on this page changes. Otherwise the panel is hidden first, so that
// it does not stay open with a row of the user listed before, and the list is then loaded through
// the query that reads CodUsuarioAssPadrao.
void TFrCadastrosApl::Button193Click() {
    if (!cadastrosapl::PegaUsuario(PaginaUsuarios, GroupBoxUsuarioAssPadrao, CodUsuarioAssPadrao)) return;
    PaginaAssPadraoRels->Painel->setVisible(false);
    PreparaTelaAssPadraoRels(QString());
}

void TFrCadastrosApl::BitBtn139Click() {
    PaginaAssPadraoRels->Libera();
    PaginaUsuarios->AtivaPagina();
}

// Operation 2 is the page's alteration. Both the button and the double-click on a row end here.
void TFrCadastrosApl::Button196Click() { PaginaAssPadraoRels->Operacao(2); }

// Saves the altered row with a statement built from the panel's edits: the key and the fields are
// checked first, then the statement is sent, the panel closed and the list refreshed.
void TFrCadastrosApl::BitBtn140Click() {
    CadastroPagina* p = PaginaAssPadraoRels;
    const QString codigo = Rotinasgerais::Trim(p->EditChave->text());
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const QString invalido = p->CampoInvalido();
    // Raised before any of the statement is built, so a bad field leaves both the row and the open
    // panel as they are.
    if (!invalido.isEmpty()) throw ErroCadastro(p->definicao().prefixoErroSalva + invalido);
    using Rotinasgerais::TrataNumeroFirebird;
    // ListaComando is a member that outlives this call; without the clearing, the new statement
    // would be appended to the lines of an earlier one.
    ListaComando.clear();
    ListaComando << QStringLiteral("UPDATE ") + Geralbrevanton::AA004_01USUAR_ASSPAD << QStringLiteral("SET")
                 << Alinhado(QStringLiteral("PATH_ASSINA")) +
                        Rotinasgerais::TrataStringFirebird(p->Edit(QStringLiteral("PATH_ASSINA"))->text()) +
                        QLatin1Char(',');
    // Every line but the last ends in a comma: with five columns, i from 0 to 3 adds one and i =
    // 4, STRETCH_ASSINA, does not, since WHERE comes next. A width of 100 gives "LARGURA_ASSINA",
    // seven blanks, then "= 100,".
    for (int i = 0; i < kPosicao.size(); ++i)
        ListaComando << Alinhado(kPosicao[i]) + TrataNumeroFirebird(p->Edit(kPosicao[i])->text()) +
                            (i + 1 < kPosicao.size() ? QStringLiteral(",") : QString());
    ListaComando << QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo);
    ModuloAplicacao().EnviaComandoDb(ListaComando);
    // Reached only if the command raised nothing; after an exception the panel stays open with
    // what the user typed.
    p->Painel->setVisible(false);
    AtualizaTelaAssPadraoRels(QString());
}

void TFrCadastrosApl::BitBtn141Click() { PaginaAssPadraoRels->Desiste(); }

void TFrCadastrosApl::Button194Click() {
    const QString pasta = Geralbrevanton::PastaImagens();
    const QString escolhido = ui::dialogs().OpenFile(
        QStringLiteral("Carrega assinatura"), pasta,
        QStringLiteral("Imagens (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Todos (*.*)"));
    if (escolhido.isEmpty()) return;
    const QString folder = QFileInfo(escolhido).absolutePath();
    // Both sides are made absolute and cleaned, so a trailing slash does not matter: "/dados/img/"
    // and the folder of "/dados/img/a.bmp" both become "/dados/img". The match is exact, so a file
    // in a subfolder is refused too.
    if (QDir::cleanPath(folder) != QDir::cleanPath(QFileInfo(pasta).absoluteFilePath())) {
        ui::dialogs().Message(QStringLiteral("So é possível carregar imagem-assinatura a partir da pasta ") + pasta);
        return;
    }
    CarregaImagemAssPadrao(escolhido);
}

// Shows the picture and puts its path in the panel. The path is set only once the picture has
// loaded, and on failure it is erased only if the user agrees. The row itself changes only when OK
// saves it.
void TFrCadastrosApl::CarregaImagemAssPadrao(const QString& arquivo) {
    QLineEdit* edit = PaginaAssPadraoRels->Edit(QStringLiteral("PATH_ASSINA"));
    QImage foto;
    // leitura: the signature picture, an image file
    // leitura [QImage]: the signature picture, read whole by its path
    if (QFileInfo::exists(arquivo) && foto.load(arquivo)) {
        // The picture must be stored before the call below, which draws from this member and not
        // from the file.
        fotoAssPadrao_ = foto;
        CheckBox9Click();
        edit->setText(arquivo);
        return;
    }
    // The old picture is dropped together with the preview, or the next click on CheckBox9 would
    // draw it again.
    fotoAssPadrao_ = QImage();
    ImageAssPadrao->clear();
    if (Rotinasgerais::Pergunta(QStringLiteral("arquivo de assinatura [") + arquivo +
                                QStringLiteral("] não foi encontrado. Apaga o nome de arquivo acima")))
        edit->clear();
}

// Clears the path, the kept picture and the preview in the panel only; the stored row keeps its
// path until OK is pressed.
void TFrCadastrosApl::Button195Click() {
    PaginaAssPadraoRels->Edit(QStringLiteral("PATH_ASSINA"))->clear();
    fotoAssPadrao_ = QImage();
    ImageAssPadrao->clear();
}

void TFrCadastrosApl::CheckBox9Click() {
    if (fotoAssPadrao_.isNull()) {
        ImageAssPadrao->clear();
        return;
    }
    // Each redraw starts from the full picture kept in memory, so ticking and unticking loses no
    // quality. Ticked, the proportions are ignored: 354 by 57 is squeezed to 177 by 57. Unticked,
    // the picture keeps its own size and the label shows what fits.
    QPixmap px = QPixmap::fromImage(fotoAssPadrao_);
    if (CheckBox9->isChecked()) px = px.scaled(ImageAssPadrao->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ImageAssPadrao->setPixmap(px);
}

// Carries the tick into the read-only edit, which is where BitBtn140Click takes the value from.
void TFrCadastrosApl::CheckBox8Click() {
    PaginaAssPadraoRels->Edit(QStringLiteral("STRETCH_ASSINA"))
        ->setText(CheckBox8->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Two questions stand before the deletion because it discards every alteration made to this user's
// rows. A no to either leaves them untouched.
void TFrCadastrosApl::Button204Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral(
            "Refazer registros é apagar todos os registros abaixo e recriá-los com valores padrão. Quer isso")))
        return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("você já reparou se tem registros abaixo com valores diferentes do padrão")))
        return;
    const QString usuario = consulta::InteiroSql(CodUsuarioAssPadrao);
    Tdmarquivosapl& dm = ModuloAplicacao();
    // The delete and the new rows go in together, or not at all.
    dm.Unidade([&] {
        dm.ComandoNaUnidade(QStringList{QStringLiteral("DELETE FROM ") + Geralbrevanton::AA004_01USUAR_ASSPAD +
                                        QStringLiteral(" WHERE CODUSUARIO = ") + usuario});
        // One command for each report code in the catalogue, run after the delete so that it
        // cannot remove the new rows.
        for (const QString& codigo : PreencheTabelasApl::ListaCodigosRelatorios())
            dm.ComandoNaUnidade(LinhasRelatorioPrevisto(CodUsuarioAssPadrao, codigo));
    });
    PreparaTelaAssPadraoRels(QString());
    ui::dialogs().Message(QStringLiteral("concluído"));
}

void TFrCadastrosApl::Button205Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("EXPORTA ") + kTituloAssPadrao)) return;
    const QString arquivo =
        ui::dialogs().SaveFile(QStringLiteral("Exporta Txt"), Rotinasgerais::PastaExportaTxt(),
                               QStringLiteral("AssinaPadraoRels.txt"),
                               QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    // The listed rows, in the list's order; FOTO_ASSINA holds a picture, not
    // text, so its field is written empty.
    Tdmarquivosapl& dm = ModuloAplicacao();
    if (!dm.db()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    fb::Query q(*dm.db(), dm.tr());
    // The reading goes by position, so these 13 columns must keep the order of LeiauteAssPadrao.
    // The null cast to VARCHAR(1) holds the picture's place, field 5; without it PATH_ASSINA would
    // be read as the picture.
    q.SQL() << QStringLiteral("SELECT CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, CAST(NULL AS VARCHAR(1)) AS "
                              "FOTO_ASSINA, PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, POS_TOPO_ASSINA, "
                              "POS_ESQ_ASSINA, STRETCH_ASSINA, CONTROLE FROM ") +
                   Geralbrevanton::AA004_01USUAR_ASSPAD
            << QStringLiteral("WHERE CODUSUARIO = ") + consulta::InteiroSql(CodUsuarioAssPadrao)
            << QStringLiteral("ORDER BY N_ORDEM");
    q.Open();
    Rotinasgerais::ExportaDataSetTxt(arquivo, q, false);
    q.Close();
}

void TFrCadastrosApl::Button206Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("IMPORTA (IMPORTA) ") + kTituloAssPadrao)) return;
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("Importa Txt"), Rotinasgerais::PastaExportaTxt(),
                                                   QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    // Every line is checked before anything changes. The rows take the
    // selected user's code, whatever user the file was written for.
    AssPadraoLidas lidas;
    // Only a file that cannot be opened is answered here. Refused lines leave as an exception,
    // before the database is touched.
    if (!LeAssPadrao(arquivo, lidas)) {
        ui::dialogs().Message(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return;
    }
    const QList<LinhaAssPadrao>& registros = lidas.registros;

    Tdmarquivosapl& dm = ModuloAplicacao();
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // Converted once, so that the delete and the new rows carry the same user number.
    const qint64 usuario = consulta::InteiroSql(CodUsuarioAssPadrao).toLongLong();
    // The command below is built over this transaction, so it has to be running first.
    dm.tr()->EnsureStarted();
    // Built once and executed for each row with new values. As the values are bound, a quote in a
    // report name or path needs no escaping. FOTO_ASSINA is not in the list, so the file never
    // supplies a picture.
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + Geralbrevanton::AA004_01USUAR_ASSPAD +
                                QStringLiteral(" (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, PATH_ASSINA, "
                                               "LARGURA_ASSINA, ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA, "
                                               "STRETCH_ASSINA, CONTROLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The delete and the file's rows go in as one unit that waits within a
    // bound beside another program's open write; the waiting window's
    // "Cancela" leaves the user's signatures as they were.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        dm.ComandoNaUnidade(QStringList{QStringLiteral("DELETE FROM ") + Geralbrevanton::AA004_01USUAR_ASSPAD +
                                        QStringLiteral(" WHERE CODUSUARIO = ") + QString::number(usuario)});
        for (const LinhaAssPadrao& r : std::as_const(registros)) {
            // Each row gets a fresh key; the CODIGO in the file is ignored, as it may already
            // belong to another row.
            const int chave = dm.ProximoCodigo(Geralbrevanton::AA004_01USUAR_ASSPAD);
            // The values must follow the column list above, with numeros[0] between report and
            // prefix. The sample line of the registration would insert: new key, selected user,
            // "(31) ANTECIPAÇÃO", 1, "31", "a.bmp", 1, 2, 3, 4, 0, 17.
            insere.Execute({Inteiro(chave), Inteiro(usuario), Texto(r.relatorio), r.numeros[0], Texto(r.prefixo),
                            Texto(r.path), r.numeros[1], r.numeros[2], r.numeros[3], r.numeros[4], r.numeros[5],
                            r.numeros[6]});
        }
    });
    // Runs only after the unit has returned without raising, so the list and the closing message
    // speak of rows already written.
    PreparaTelaAssPadraoRels(QString());
    QString fim = QStringLiteral("registros importados de \n") + arquivo;
    if (!lidas.aviso.isEmpty()) fim += QLatin1Char('\n') + lidas.aviso;
    ui::dialogs().Message(fim);
}
