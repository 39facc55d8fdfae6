#include "text/LeitorRegistros.h"

#include "text/Citacao.h"
#include "text/Cp1252.h"

#include <QFileDevice>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>

namespace text {

namespace {

inline bool Digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool SoDigitos(QStringView t) {
    for (QChar c : t)
        if (!Digito(c)) return false;
    return !t.isEmpty();
}

bool SoBrancos(QStringView t) {
    for (QChar c : t)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) return false;
    return true;
}

QString Citado(QStringView t) { return QLatin1Char('\'') + Cita(t) + QLatin1Char('\''); }

// One field as the cut found it: its text, and whether a quote closed it.
struct Pedaco {
    QString texto;
    bool entreAspas = false;
};

}  // namespace

CampoRegistro CampoTexto(const QString& nome, int largura, bool opcional) {
    CampoRegistro c;
    c.nome = nome;
    c.tipo = TipoCampo::Texto;
    c.largura = largura;
    c.opcional = opcional;
    return c;
}

CampoRegistro CampoNumero(const QString& nome, int casas, bool opcional) {
    CampoRegistro c;
    c.nome = nome;
    c.tipo = TipoCampo::Numero;
    c.casas = casas;
    c.opcional = opcional;
    return c;
}

CampoRegistro CampoData(const QString& nome, bool opcional) {
    CampoRegistro c;
    c.nome = nome;
    c.tipo = TipoCampo::Data;
    c.opcional = opcional;
    return c;
}

CampoRegistro CampoCodigo(const QString& nome, int digitos, bool opcional) {
    CampoRegistro c;
    c.nome = nome;
    c.tipo = TipoCampo::Codigo;
    c.largura = digitos;
    c.opcional = opcional;
    return c;
}

CampoRegistro CampoPalavra(const QString& nome, const QStringList& palavras, bool opcional) {
    CampoRegistro c;
    c.nome = nome;
    c.tipo = TipoCampo::Palavra;
    c.palavras = palavras;
    c.opcional = opcional;
    return c;
}

int LeiauteRegistros::Minimo() const {
    if (minimo >= 0) return minimo;
    if (campos.isEmpty()) return 0;
    return int(campos.size()) - (campos.constLast().opcional ? 1 : 0);
}

bool LeNumeroBr(QStringView campo, int casas, qint64& valor, int* casasEscritas) {
    QStringView v = campo.trimmed();
    bool negativo = false;
    if (!v.isEmpty() && (v.front() == QLatin1Char('-') || v.front() == QLatin1Char('+'))) {
        negativo = v.front() == QLatin1Char('-');
        v = v.sliced(1);
    }
    const qsizetype virgula = v.indexOf(QLatin1Char(','));
    const QStringView inteiro = virgula < 0 ? v : v.first(virgula);
    const QStringView fracao = virgula < 0 ? QStringView() : v.sliced(virgula + 1);
    if (inteiro.isEmpty() || (virgula >= 0 && !SoDigitos(fracao)) || fracao.size() > casas) return false;
    // The whole part: digits, or groups of three after the first behind points.
    QString digitos;
    if (inteiro.contains(QLatin1Char('.'))) {
        const QList<QStringView> grupos = inteiro.split(QLatin1Char('.'));
        for (qsizetype g = 0; g < grupos.size(); ++g) {
            const QStringView grupo = grupos.at(g);
            if (!SoDigitos(grupo) || (g == 0 ? grupo.size() > 3 : grupo.size() != 3)) return false;
            digitos += grupo;
        }
    } else {
        if (!SoDigitos(inteiro)) return false;
        digitos = inteiro.toString();
    }
    digitos += fracao;
    for (qsizetype k = fracao.size(); k < casas; ++k) digitos += QLatin1Char('0');
    // Leading zeros hold nothing.
    qsizetype z = 0;
    while (z + 1 < digitos.size() && digitos.at(z) == QLatin1Char('0')) ++z;
    if (digitos.size() - z > 18) return false;
    qint64 n = 0;
    for (qsizetype k = z; k < digitos.size(); ++k) n = n * 10 + (digitos.at(k).unicode() - u'0');
    valor = negativo ? -n : n;
    if (casasEscritas) *casasEscritas = int(fracao.size());
    return true;
}

bool NumeroInteiroNaForma(QStringView campo, int escala) {
    if (escala <= 0) return false;
    QStringView v = campo.trimmed();
    if (!v.isEmpty() && (v.front() == QLatin1Char('-') || v.front() == QLatin1Char('+'))) v = v.sliced(1);
    const qsizetype sep = std::max(v.lastIndexOf(QLatin1Char(',')), v.lastIndexOf(QLatin1Char('.')));
    if (sep <= 0 || !SoDigitos(v.sliced(sep + 1)) || v.size() - sep - 1 != escala || !Digito(v[sep - 1])) return false;
    for (QChar c : v.first(sep))
        if (!Digito(c) && c != QLatin1Char('.')) return false;
    return true;
}

QDate LeDataBr(QStringView campo) {
    const QStringView v = campo.trimmed();
    if (v.size() != 10 || v[2] != QLatin1Char('/') || v[5] != QLatin1Char('/') || !SoDigitos(v.first(2)) ||
        !SoDigitos(v.sliced(3, 2)) || !SoDigitos(v.sliced(6)))
        return {};
    return QDate(v.sliced(6).toInt(), v.sliced(3, 2).toInt(), v.first(2).toInt());
}

bool DataInteiraNaForma(QStringView campo) { return LeDataBr(campo).isValid(); }

bool Registro::Vazio(int i) const { return SoBrancos(campos_.at(i)); }

namespace {

// A number field by its form: with pontoDecimal, a point and no comma is
// read as the comma.
bool LeNumeroCampo(QStringView campo, int casas, bool pontoDecimal, qint64& valor, int* casasEscritas = nullptr) {
    if (pontoDecimal && !campo.contains(QLatin1Char(',')) && campo.count(QLatin1Char('.')) == 1) {
        QString t = campo.toString();
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        return LeNumeroBr(t, casas, valor, casasEscritas);
    }
    return LeNumeroBr(campo, casas, valor, casasEscritas);
}

}  // namespace

qint64 Registro::Numero(int i) const {
    qint64 v = 0;
    if (!LeNumeroCampo(campos_.at(i), casas_.value(i), pontos_.value(i), v)) return 0;
    return v;
}

// The cut of one record as it goes: a record whose quote runs on past its
// line's end is cut on from where it stood with the next line.
struct LeitorRegistros::Corte {
    QList<Pedaco> pedacos;
    Pedaco atual;
    // The layout of the record's kind (null while its first field is cut).
    const LeiauteRegistros* leiaute = nullptr;
    bool aberto = false;
    bool entreAspas = false;
    bool inicioDoCampo = true;
    bool restoNaoLido = false;
    // The line the record opened at and the one its open quote did.
    int linha = 0;
    int linhaAspas = 0;
    // Lines read into it.
    int linhas = 0;
};

LeitorRegistros::LeitorRegistros(const LeiauteRegistros& leiaute, QIODevice& dispositivo)
    : leiaute_(leiaute), corte_(std::make_unique<Corte>()), linhas_(dispositivo, EntregaUtf8::ComoEstao) {
    for (const LeiauteRegistros::Tipo& t : leiaute_.tipos) {
        LeiauteRegistros l = leiaute_;
        l.tipos.clear();
        l.campos = t.campos;
        l.minimo = -1;
        porTipo_ << l;
    }
}

LeitorRegistros::LeitorRegistros(const LeiauteRegistros& leiaute, const QByteArray& conteudo)
    : leiaute_(leiaute), corte_(std::make_unique<Corte>()), linhas_(conteudo, EntregaUtf8::ComoEstao) {
    for (const LeiauteRegistros::Tipo& t : leiaute_.tipos) {
        LeiauteRegistros l = leiaute_;
        l.tipos.clear();
        l.campos = t.campos;
        l.minimo = -1;
        porTipo_ << l;
    }
}

LeitorRegistros::~LeitorRegistros() = default;

// Keeps the refusal of a record named by its line (semFim: the number of a
// last line without its end read into it, 0 when none was).
void LeitorRegistros::recusa(const LeiauteRegistros& leiaute, int numero, int semFim, int campo, const QString& motivo) {
    QString t = QStringLiteral("linha ") + QString::number(numero) + QStringLiteral(": ");
    if (campo >= 0 && campo < leiaute.campos.size())
        t += QStringLiteral("campo ") + QString::number(campo + 1) + QStringLiteral(" (") +
             leiaute.campos.at(campo).nome + QStringLiteral("): ");
    t += motivo;
    if (semFim > 0) t += QLatin1Char('\n') + AvisoUltimaLinhaSemFim(semFim);
    recusas_ << t;
    if (primeiraRecusa_ == 0) primeiraRecusa_ = numero;
    if (semFim > 0) primeiraRecusaSemFim_ = semFim;
}

// Why a value is not one of its field: empty when it is.
QString LeitorRegistros::confere(const CampoRegistro& c, QStringView valor) const {
    if (SoBrancos(valor)) return c.opcional ? QString() : QStringLiteral("vazio");
    const QStringView v = valor.trimmed();
    switch (c.tipo) {
    case TipoCampo::Texto: {
        if (c.largura > 0 && valor.size() > c.largura)
            return QStringLiteral("texto de ") + QString::number(valor.size()) + QStringLiteral(" caracteres, a coluna guarda até ") +
                   QString::number(c.largura) + QStringLiteral(": ") + Citado(valor);
        if (const QString fora = Cp1252::unencodableQuoted(valor.toString()); !fora.isEmpty())
            return QStringLiteral("caractere(s) fora do Windows-1252: ") + fora;
        return {};
    }
    case TipoCampo::Numero: {
        qint64 n = 0;
        int escritas = 0;
        if (!LeNumeroCampo(v, c.casas, c.pontoDecimal, n, &escritas))
            return Citado(valor) + (c.casas > 0 ? QStringLiteral(" não é um número de até %1 casas decimais").arg(c.casas)
                                                : QStringLiteral(" não é um número inteiro"));
        if (c.casasExatas && escritas != c.casas)
            return Citado(valor) + QStringLiteral(" não tem as %1 casas decimais").arg(c.casas);
        return {};
    }
    case TipoCampo::Data:
        if (!LeDataBr(v).isValid()) return Citado(valor) + QStringLiteral(" não é uma data dd/mm/aaaa");
        return {};
    case TipoCampo::Codigo:
        if (!SoDigitos(v) || (c.largura > 0 ? v.size() != c.largura : v.size() > 18))
            return Citado(valor) + (c.largura > 0 ? QStringLiteral(" não é um código de %1 dígitos").arg(c.largura)
                                                  : QStringLiteral(" não é um código de dígitos"));
        return {};
    case TipoCampo::Palavra:
        for (const QString& p : c.palavras)
            if (v.compare(p, Qt::CaseInsensitive) == 0) return {};
        return Citado(valor) + QStringLiteral(" não é um de: ") + c.palavras.join(QStringLiteral(", "));
    }
    return {};
}

bool CortaCampos(QStringView linha, QChar separador, bool aspas, QStringList& campos, int quantos) {
    campos.clear();
    QString campo;
    bool entreAspas = false;
    bool inicioDoCampo = true;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (entreAspas) {
            if (c != QLatin1Char('"')) {
                campo += c;
            } else if (i + 1 < linha.size() && linha[i + 1] == QLatin1Char('"')) {
                campo += c;
                ++i;
            } else {
                entreAspas = false;
            }
        } else if (c == separador) {
            campos << campo;
            if (quantos > 0 && campos.size() == quantos) return true;
            campo.clear();
            inicioDoCampo = true;
            continue;
        } else if (c == QLatin1Char('"') && inicioDoCampo && aspas) {
            entreAspas = true;
        } else {
            campo += c;
        }
        inicioDoCampo = false;
    }
    campos << campo;
    return !entreAspas;
}

// Takes the layout of the record's kind by its first field, cut; false,
// the line refused, when it names no kind.
bool LeitorRegistros::escolheTipo(Corte& k, int semFim) {
    const QString codigo = k.pedacos.isEmpty() ? k.atual.texto.trimmed() : k.pedacos.constFirst().texto.trimmed();
    for (qsizetype t = 0; t < leiaute_.tipos.size(); ++t)
        if (leiaute_.tipos.at(t).codigo == codigo) {
            k.leiaute = &porTipo_.at(t);
            return true;
        }
    QStringList codigos;
    for (const LeiauteRegistros::Tipo& t : leiaute_.tipos) codigos << t.codigo;
    recusa(leiaute_, k.linha, semFim, 0,
           Citado(codigo) + QStringLiteral(" não é um tipo de registro de: ") + codigos.join(QStringLiteral(", ")));
    return false;
}

void LeitorRegistros::fechaAberto(bool fimDoTexto, int semFim) {
    Corte& k = *corte_;
    k.aberto = false;
    const LeiauteRegistros& l = k.leiaute ? *k.leiaute : leiaute_;
    const int campo = int(std::min<qsizetype>(k.pedacos.size(), l.campos.size() - 1));
    QString motivo;
    if (k.linhas == 1 && !fimDoTexto)
        motivo = QStringLiteral("aspas sem fechamento até o fim da linha");
    else if (fimDoTexto)
        motivo = QStringLiteral("aspas sem fechamento até o fim do arquivo");
    else
        motivo = QStringLiteral("aspas sem fechamento nas %1 linhas que um registro pode ocupar").arg(k.linhas);
    recusa(l, k.linhaAspas, semFim, campo, motivo);
}

// Cuts the line into its fields in one pass, going on with the record left
// open by the line before it, and checks each field once the record is
// whole; a refusal is kept.
LeitorRegistros::Cortado LeitorRegistros::corta(QStringView linha, int numero, bool semFim, Registro& registro) {
    Corte& k = *corte_;
    const int fimAusente = semFim ? numero : 0;
    if (k.aberto) {
        k.atual.texto += QStringLiteral("\r\n");
        k.aberto = false;
    } else {
        k = Corte();
        k.linha = numero;
        if (leiaute_.tipos.isEmpty()) k.leiaute = &leiaute_;
    }
    ++k.linhas;
    const QChar sep = leiaute_.separador;
    cortados_ += linha.size();
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha[i];
        if (k.entreAspas) {
            if (c != QLatin1Char('"')) {
                k.atual.texto += c;
            } else if (i + 1 < linha.size() && linha[i + 1] == QLatin1Char('"')) {
                k.atual.texto += c;
                ++i;
            } else {
                k.entreAspas = false;
            }
        } else if (c == sep) {
            k.pedacos << k.atual;
            k.atual = Pedaco();
            k.inicioDoCampo = true;
            if (!k.leiaute && !escolheTipo(k, fimAusente)) return Cortado::Recusado;
            const qsizetype n = k.leiaute->campos.size();
            // The last field as the rest of the line stands.
            if (k.leiaute->restoNoUltimo && k.pedacos.size() == n - 1) {
                k.atual.texto = linha.sliced(i + 1).toString();
                k.inicioDoCampo = false;
                break;
            }
            // The fields after the layout's are not read, whatever they hold.
            if (k.leiaute->camposAMais && k.pedacos.size() == n) {
                cortados_ -= linha.size() - i - 1;
                k.restoNaoLido = true;
                break;
            }
            continue;
        } else if (c == QLatin1Char('"') && k.inicioDoCampo && leiaute_.aspas) {
            k.entreAspas = true;
            k.atual.entreAspas = true;
            k.linhaAspas = numero;
        } else {
            k.atual.texto += c;
        }
        k.inicioDoCampo = false;
    }
    if (k.entreAspas) {
        // A field of a format that writes line breaks goes on in the next.
        if (k.linhas < leiaute_.linhasPorRegistro && !semFim) {
            k.aberto = true;
            return Cortado::Aberto;
        }
        fechaAberto(semFim && k.linhas > 1, fimAusente);
        return Cortado::Recusado;
    }
    if (!k.restoNaoLido) k.pedacos << k.atual;
    if (!k.leiaute && !escolheTipo(k, fimAusente)) return Cortado::Recusado;
    const LeiauteRegistros& l = *k.leiaute;
    const int linhaRegistro = k.linha;
    QList<Pedaco>& pedacos = k.pedacos;
    const qsizetype n = l.campos.size();
    // Fields cut, one more when the rest of the line was left unread.
    const qsizetype cortados = pedacos.size() + (k.restoNaoLido ? 1 : 0);
    // An empty field after the layout's last is its separator closing it.
    if (pedacos.size() == n + 1 && SoBrancos(pedacos.constLast().texto) && !pedacos.constLast().entreAspas)
        pedacos.removeLast();
    if (pedacos.size() > n && !l.camposAMais) {
        recusa(l, linhaRegistro, fimAusente, -1,
               QString::number(pedacos.size()) + QStringLiteral(" campos, o leiaute pede ") + QString::number(n));
        return Cortado::Recusado;
    }
    if (l.todosOsSeparadores && pedacos.size() < n) {
        recusa(l, linhaRegistro, fimAusente, -1,
               QString::number(pedacos.size()) + QStringLiteral(" campo(s), o leiaute pede ") + QString::number(n));
        return Cortado::Recusado;
    }
    if (pedacos.size() < l.Minimo()) {
        recusa(l, linhaRegistro, fimAusente, -1,
               QString::number(pedacos.size()) + QStringLiteral(" campo(s), o leiaute pede ") +
                   (l.Minimo() == n ? QString::number(n) : QStringLiteral("de %1 a %2").arg(l.Minimo()).arg(n)));
        return Cortado::Recusado;
    }
    const qsizetype lidos = std::min<qsizetype>(pedacos.size(), n);
    for (qsizetype c = 0; c < lidos; ++c) {
        if (const QString motivo = confere(l.campos.at(c), pedacos.at(c).texto); !motivo.isEmpty()) {
            recusa(l, linhaRegistro, fimAusente, int(c), motivo);
            return Cortado::Recusado;
        }
    }
    // A last line without its end is whole when its last field shows it.
    // (closed by a separator after it or by its quote, or empty).
    if (semFim && cortados == lidos && !pedacos.at(lidos - 1).entreAspas && !SoBrancos(pedacos.at(lidos - 1).texto)) {
        const CampoRegistro& c = l.campos.at(lidos - 1);
        const QString& v = pedacos.at(lidos - 1).texto;
        QString motivo;
        switch (c.tipo) {
        case TipoCampo::Texto:
            break;  // nothing tells a text whole: taken, and the line named
        case TipoCampo::Numero:
            if (!NumeroInteiroNaForma(v, c.casas))
                motivo = c.casas > 0 ? Citado(v) + QStringLiteral(", último da linha, sem as %1 casas decimais: pode "
                                                                  "estar incompleto")
                                               .arg(c.casas)
                                     : Citado(v) + QStringLiteral(", número inteiro último da linha: pode estar "
                                                                  "incompleto");
            break;
        case TipoCampo::Data:
            break;  // a whole date was checked above
        case TipoCampo::Codigo:
            if (c.largura <= 0)
                motivo = Citado(v) + QStringLiteral(", código último da linha: pode estar incompleto");
            break;
        case TipoCampo::Palavra:
            for (const QString& p : c.palavras)
                if (p.size() > v.trimmed().size() && p.startsWith(v.trimmed(), Qt::CaseInsensitive))
                    motivo = Citado(v) + QStringLiteral(", último da linha, pode ser parte de '") + Cita(p) +
                             QStringLiteral("'");
            break;
        }
        if (!motivo.isEmpty()) {
            recusa(l, linhaRegistro, numero, int(lidos - 1), motivo);
            return Cortado::Recusado;
        }
    }
    registro.linha_ = linhaRegistro;
    registro.campos_.clear();
    registro.casas_.clear();
    registro.pontos_.clear();
    for (qsizetype c = 0; c < n; ++c) {
        registro.campos_ << (c < lidos ? pedacos.at(c).texto : QString());
        registro.casas_ << l.campos.at(c).casas;
        registro.pontos_ << l.campos.at(c).pontoDecimal;
    }
    return Cortado::Lido;
}

bool LeitorRegistros::Proximo(Registro& registro) {
    if (parado_) return false;
    QByteArrayView bytes;
    while (linhas_.Proxima(bytes)) {
        const int numero = linhas_.NumeroLinha();
        // A text in UTF-16 has no line to read in either code.
        if (Relatorio().Utf16()) {
            recusas_ << QStringLiteral("linha ") + QString::number(numero) + QStringLiteral(": ") + Relatorio().RecusaNul();
            if (primeiraRecusa_ == 0) primeiraRecusa_ = numero;
            parado_ = true;
            while (linhas_.Proxima(bytes)) {
            }
            return false;
        }
        if (numero <= leiaute_.cabecalho) {
            ++emBranco_;
            cabecalho_ << (linhas_.LinhaUtf8() ? QString::fromUtf8(bytes) : Cp1252::decode(bytes.data(), bytes.size()));
            continue;
        }
        const bool semFim = !linhas_.FimDeLinha();
        if (linhas_.LinhaTemNul()) {
            // A record left open takes no line that holds a NUL.
            if (corte_->aberto) fechaAberto(false, 0);
            const qsizetype nul = bytes.indexOf('\0');
            recusas_ << AvisoLinhaComNul(numero, nul + 1) + (semFim ? QLatin1Char('\n') + AvisoUltimaLinhaSemFim(numero)
                                                                     : QString());
            if (primeiraRecusa_ == 0) primeiraRecusa_ = numero;
            if (semFim) primeiraRecusaSemFim_ = numero;
            continue;
        }
        const QString linha = linhas_.LinhaUtf8() ? QString::fromUtf8(bytes) : Cp1252::decode(bytes.data(), bytes.size());
        // A blank line or a note inside an open quote is of its field.
        if (!corte_->aberto) {
            if (SoBrancos(linha)) {
                ++emBranco_;
                continue;
            }
            if (!leiaute_.comentario.isNull()) {
                const QStringView v = QStringView(linha).trimmed();
                if (!v.isEmpty() && v.front() == leiaute_.comentario) {
                    ++emBranco_;
                    continue;
                }
            }
        }
        if (corta(linha, numero, semFim, registro) != Cortado::Lido) continue;
        ++lidos_;
        return true;
    }
    // A quote left open to the end of the text.
    if (corte_->aberto) fechaAberto(true, 0);
    return false;
}

QStringList LeitorRegistros::Avisos() const {
    QStringList avisos = recusas_;
    const RelatorioLeitura& r = Relatorio();
    // The NULs and a text in UTF-16 are among the refusals already, and so
    // is a last line without its end that was refused.
    if (r.UltimaSemFim() > 0 && primeiraRecusaSemFim_ != r.UltimaSemFim())
        avisos << AvisoUltimaLinhaSemFim(r.UltimaSemFim());
    if (r.PrimeiraLinhaUtf8() > 0) avisos << AvisoLinhasUtf8(r.PrimeiraLinhaUtf8());
    return avisos;
}

RegistrosLidos SeparaRegistros(const LeiauteRegistros& leiaute, const QByteArray& conteudo) {
    RegistrosLidos lido;
    LeitorRegistros leitor(leiaute, conteudo);
    Registro r;
    while (leitor.Proximo(r)) lido.Registros << r;
    lido.Recusas = leitor.Recusas();
    lido.Avisos = leitor.Avisos();
    lido.Relatorio = leitor.Relatorio();
    lido.Cabecalho = leitor.Cabecalho();
    return lido;
}

bool LeArquivoRegistros(const QString& caminho, const LeiauteRegistros& leiaute, RegistrosLidos& lido, QString* erro) {
    lido = RegistrosLidos();
    const std::unique_ptr<QFileDevice> f = AbreLeitura(caminho);
    if (!f->isOpen()) {
        if (erro) *erro = f->errorString();
        return false;
    }
    LeitorRegistros leitor(leiaute, *f);
    Registro r;
    while (leitor.Proximo(r)) lido.Registros << r;
    if (f->error() != QFileDevice::NoError) {
        if (erro) *erro = f->errorString();
        lido = RegistrosLidos();
        return false;
    }
    lido.Recusas = leitor.Recusas();
    lido.Avisos = leitor.Avisos();
    lido.Relatorio = leitor.Relatorio();
    lido.Cabecalho = leitor.Cabecalho();
    return true;
}

QString ResumoRecusas(const QStringList& recusas, int limite) {
    if (recusas.size() <= limite) return recusas.join(QLatin1Char('\n'));
    return recusas.first(limite).join(QLatin1Char('\n')) + QLatin1Char('\n') +
           QStringLiteral("mais %1 linha(s) recusada(s)").arg(recusas.size() - limite);
}

namespace {

struct Lista {
    QMutex trava;
    QList<ImportacaoDelimitada> importacoes;
};

Lista& ListaImportacoes() {
    static Lista lista;
    return lista;
}

}  // namespace

void RegistraImportacao(const ImportacaoDelimitada& importacao) {
    Lista& l = ListaImportacoes();
    QMutexLocker trava(&l.trava);
    for (ImportacaoDelimitada& i : l.importacoes)
        if (i.nome == importacao.nome) {
            i = importacao;
            return;
        }
    l.importacoes << importacao;
}

QList<ImportacaoDelimitada> ImportacoesRegistradas() {
    Lista& l = ListaImportacoes();
    QMutexLocker trava(&l.trava);
    return l.importacoes;
}

}  // namespace text
