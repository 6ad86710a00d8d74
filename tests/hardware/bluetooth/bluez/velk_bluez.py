'''BlueZ mock for the VELK-QVT Bluetooth tests

Extends python-dbusmock's bluez5 template with what the program needs from BlueZ:
- one adapter hci0 (Prepare, which also takes the program's bus name);
- instruments added with AddInstrument (classic with the serial port service, or Low Energy with a random
  address), which answer a discovery when they are in range;
- Device1.Pair asking the program's pairing agent (RequestConfirmation) for the instrument's number, or held
  unanswered while BlueZ waits for the instrument (SetPairingAnswer 'hold:S'), until Device1.CancelPairing;
- Low Energy instruments with the UART service (send, notifying response, pairing confirm, pairing number) whose
  send characteristic answers "ECHO <command>" as two notifications of the response characteristic;
- Device1.ConnectProfile handing one end of a socket pair to the program's registered profile
  (Profile1.NewConnection) and serving the other end as an instrument that answers "ECHO <command>" in two
  pieces, and drops the link on the command "DROP".
'''

import socket
import time

import dbus
from gi.repository import GLib

from dbusmock import mockobject
from dbusmock.templates import bluez5
from dbusmock.templates.bluez5 import *  # noqa: F401,F403 the template's methods and names

VELK_MOCK_IFACE = 'org.velkqvt.BluezMock'
SERIAL_PORT_UUID = '00001101-0000-1000-8000-00805f9b34fb'


def _connection(obj):
    return obj.connection


def _properties_changed(obj, interface, changed):
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [interface, changed, []])


def _register_profile(manager, path, uuid, _options):
    manager.profiles[str(uuid).lower()] = str(path)


def _start_discovery(adapter):
    bluez5.StartDiscovery(adapter)
    # As a real adapter: a BR/EDR scan hears classic devices only, an LE scan Low Energy ones, "auto" both.
    transport = str((adapter.props[ADAPTER_IFACE]['DiscoveryFilter'] or {}).get('Transport', 'auto'))

    def hears(obj):
        classic = obj.props[DEVICE_IFACE].get('Class', 0) != 0
        return transport == 'auto' or (transport == 'bredr') == classic

    def answer():
        for path, obj in list(mockobject.objects.items()):
            if path.startswith(adapter.path + '/dev_') and getattr(obj, 'in_range', False) and hears(obj):
                _properties_changed(obj, DEVICE_IFACE, {'RSSI': dbus.Int16(-52, variant_level=1)})
        return False

    GLib.timeout_add(50, answer)


def _pair(device):
    if device.props[DEVICE_IFACE]['Paired']:
        raise dbus.exceptions.DBusException('Already paired', name='org.bluez.Error.AlreadyExists')
    answer = getattr(device, 'pairing_answer', '')
    if answer == 'timeout':
        # What BlueZ says when the device does not answer the pairing within BlueZ's own time.
        raise dbus.exceptions.DBusException('Authentication Timeout', name='org.bluez.Error.AuthenticationTimeout')
    if answer.startswith('silent:'):
        # No answer within the caller's time: the caller's own call time-out ends the wait.
        time.sleep(float(answer[len('silent:'):]))
        raise dbus.exceptions.DBusException('Authentication Timeout', name='org.bluez.Error.AuthenticationTimeout')
    root = mockobject.objects['/']
    agent_path = mockobject.objects['/org/bluez'].default_agent
    if not agent_path or not getattr(root, 'client_name', None):
        raise dbus.exceptions.DBusException('No agent', name='org.bluez.Error.AuthenticationFailed')
    agent = _connection(device).get_object(root.client_name, agent_path)
    try:
        agent.RequestConfirmation(dbus.ObjectPath(device.path), dbus.UInt32(device.pairing_number),
                                  dbus_interface='org.bluez.Agent1', timeout=30)
    except dbus.exceptions.DBusException as error:
        raise dbus.exceptions.DBusException('Rejected: ' + str(error),
                                            name='org.bluez.Error.AuthenticationRejected')
    device.props[DEVICE_IFACE]['Paired'] = dbus.Boolean(True, variant_level=1)
    _properties_changed(device, DEVICE_IFACE, {'Paired': dbus.Boolean(True, variant_level=1)})


def _pair_or_hold(device, reply, error):
    '''Device1.Pair, answered later: a pairing held as BlueZ holds one while the instrument has not answered yet
    (SetPairingAnswer 'hold:S') ends after S seconds as BlueZ's time-out, or at CancelPairing; the mock answers
    every other call meanwhile.'''
    answer = getattr(device, 'pairing_answer', '')
    if answer.startswith('hold:') and not device.props[DEVICE_IFACE]['Paired']:
        def end(name, text):
            if device.held_pairing is not None:
                device.held_pairing = None
                error(dbus.exceptions.DBusException(text, name=name))
            return False

        device.held_pairing = end
        GLib.timeout_add(int(float(answer[len('hold:'):]) * 1000), end,
                         'org.bluez.Error.AuthenticationTimeout', 'Authentication Timeout')
        return
    try:
        _pair(device)
    except dbus.exceptions.DBusException as failure:
        error(failure)
        return
    reply()


def _cancel_pairing(device):
    device.cancelled_pairings += 1
    if device.held_pairing is not None:
        device.held_pairing('org.bluez.Error.AuthenticationCanceled', 'Authentication Canceled')


def _serve(fd, condition, link):
    device, sock = link
    data = b''
    if condition & GLib.IO_IN:
        try:
            data = sock.recv(4096)
        except OSError:
            data = b''
    if not data:
        sock.close()
        if sock in device.sockets:
            device.sockets.remove(sock)
        return False
    device.pending += data
    while b'\r' in device.pending:
        command, device.pending = device.pending.split(b'\r', 1)
        device.commands.append(command)
        if command == b'DROP':
            sock.send(b'PART')
            sock.close()
            device.sockets.remove(sock)
            return False
        answer = b'ECHO ' + command + b'\r'
        # Two deliveries, so the program has to join them.
        sock.send(answer[:3])
        sock.send(answer[3:])
    return True


def _connect_profile(device, uuid):
    root = mockobject.objects['/']
    profile = mockobject.objects['/org/bluez'].profiles.get(str(uuid).lower())
    if not profile or not getattr(root, 'client_name', None):
        raise dbus.exceptions.DBusException('No profile for ' + uuid, name='org.bluez.Error.DoesNotExist')
    if device.props[DEVICE_IFACE]['Class'] == 0:
        raise dbus.exceptions.DBusException('Not a classic device', name='org.bluez.Error.NotAvailable')
    ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_STREAM)
    _connection(device).get_object(root.client_name, profile).NewConnection(
        dbus.ObjectPath(device.path), dbus.types.UnixFd(theirs), dbus.Dictionary({}, signature='sv'),
        dbus_interface='org.bluez.Profile1', timeout=10)
    theirs.close()
    device.sockets.append(ours)
    device.pending = b''
    GLib.io_add_watch(ours.fileno(), GLib.IO_IN | GLib.IO_HUP | GLib.IO_ERR, _serve, (device, ours))


def _disconnect_profile(device, _uuid):
    for sock in list(device.sockets):
        sock.close()
    device.sockets = []


GATT_SERVICE_IFACE = 'org.bluez.GattService1'
GATT_CHARACTERISTIC_IFACE = 'org.bluez.GattCharacteristic1'
GATT_DESCRIPTOR_IFACE = 'org.bluez.GattDescriptor1'
UART = '6e40{:04x}-b5a3-f393-e0a9-e50e24dcca9e'
CLIENT_CONFIGURATION_UUID = '00002902-0000-1000-8000-00805f9b34fb'


def _le_connection_changed(device, connected):
    value = dbus.Boolean(connected, variant_level=1)
    device.props[DEVICE_IFACE]['Connected'] = value
    device.props[DEVICE_IFACE]['ServicesResolved'] = value
    _properties_changed(device, DEVICE_IFACE, {'Connected': value, 'ServicesResolved': value})


def _le_connect(device):
    _le_connection_changed(device, True)


def _le_disconnect(device):
    for characteristic in device.characteristics.values():
        characteristic.props[GATT_CHARACTERISTIC_IFACE]['Notifying'] = dbus.Boolean(False, variant_level=1)
    _le_connection_changed(device, False)


def _read_value(obj, _options):
    interface = GATT_CHARACTERISTIC_IFACE if GATT_CHARACTERISTIC_IFACE in obj.props else GATT_DESCRIPTOR_IFACE
    return dbus.ByteArray(bytes(obj.props[interface]['Value']))


def _notify(characteristic, value):
    if characteristic.props[GATT_CHARACTERISTIC_IFACE]['Notifying']:
        characteristic.props[GATT_CHARACTERISTIC_IFACE]['Value'] = dbus.ByteArray(value)
        _properties_changed(characteristic, GATT_CHARACTERISTIC_IFACE,
                            {'Value': dbus.Array([dbus.Byte(b) for b in value], signature='y', variant_level=1)})


def _write_value(characteristic, value, _options):
    value = bytes(value)
    characteristic.props[GATT_CHARACTERISTIC_IFACE]['Value'] = dbus.ByteArray(value)
    device = characteristic.device
    if characteristic.uuid == UART.format(2):
        device.commands.append(value)
        answer = b'ECHO ' + value + b'\r'
        response = device.characteristics[UART.format(3)]
        # Two notifications, so the program has to join them.
        _notify(response, answer[:4])
        _notify(response, answer[4:])
    elif characteristic.uuid == UART.format(4):
        device.confirmed = value


def _start_notify(characteristic):
    characteristic.props[GATT_CHARACTERISTIC_IFACE]['Notifying'] = dbus.Boolean(True, variant_level=1)


def _stop_notify(characteristic):
    characteristic.props[GATT_CHARACTERISTIC_IFACE]['Notifying'] = dbus.Boolean(False, variant_level=1)


def _add_uart_service(mock, device):
    service_path = device.path + '/service0010'
    mock.AddObject(service_path, GATT_SERVICE_IFACE, {
        'UUID': dbus.String(UART.format(1), variant_level=1),
        'Device': dbus.ObjectPath(device.path, variant_level=1),
        'Primary': dbus.Boolean(True, variant_level=1),
    }, [])
    device.characteristics = {}
    table = [(2, 0x11, ['write'], b''), (3, 0x13, ['notify'], b''), (4, 0x16, ['write'], b''),
             (5, 0x18, ['read'], bytes.fromhex('40E20100'))]
    for number, handle, flags, value in table:
        path = service_path + f'/char{handle:04x}'
        mock.AddObject(path, GATT_CHARACTERISTIC_IFACE, {
            'UUID': dbus.String(UART.format(number), variant_level=1),
            'Service': dbus.ObjectPath(service_path, variant_level=1),
            'Value': dbus.ByteArray(value),
            'Flags': dbus.Array(flags, signature='s', variant_level=1),
            'Notifying': dbus.Boolean(False, variant_level=1),
        }, [
            ('ReadValue', 'a{sv}', 'ay', _read_value),
            ('WriteValue', 'aya{sv}', '', _write_value),
            ('StartNotify', '', '', _start_notify),
            ('StopNotify', '', '', _stop_notify),
        ])
        characteristic = mockobject.objects[path]
        characteristic.uuid = UART.format(number)
        characteristic.device = device
        device.characteristics[characteristic.uuid] = characteristic
        if 'notify' in flags:
            mock.AddObject(path + f'/desc{handle + 2:04x}', GATT_DESCRIPTOR_IFACE, {
                'UUID': dbus.String(CLIENT_CONFIGURATION_UUID, variant_level=1),
                'Characteristic': dbus.ObjectPath(path, variant_level=1),
                'Value': dbus.ByteArray(b'\x00\x00'),
            }, [
                ('ReadValue', 'a{sv}', 'ay', _read_value),
                ('WriteValue', 'aya{sv}', '', ''),
            ])


def load(mock, parameters):
    bluez5.load(mock, parameters)
    manager = mockobject.objects['/org/bluez']
    manager.profiles = {}
    manager.AddMethods(PROFILE_MANAGER_IFACE, [
        ('RegisterProfile', 'osa{sv}', '', _register_profile),
        ('UnregisterProfile', 'o', '', ''),
    ])
    mock.client_name = None


@dbus.service.method(VELK_MOCK_IFACE, in_signature='s', out_signature='')
def Prepare(self, client_name):
    '''Adds the adapter hci0 and notes the program's unique bus name (where its agent and profiles live).'''
    self.client_name = str(client_name)
    path = self.AddAdapter('hci0', 'velk test adapter')
    mockobject.objects[path].AddMethods(ADAPTER_IFACE, [('StartDiscovery', '', '', _start_discovery)])


@dbus.service.method(VELK_MOCK_IFACE, in_signature='s', out_signature='')
def UseClient(self, client_name):
    '''Notes the unique bus name of a program started after Prepare (where its agent and profiles live).'''
    self.client_name = str(client_name)


@dbus.service.method(VELK_MOCK_IFACE, in_signature='', out_signature='')
def ForgetClient(self):
    '''Forgets the program and its agent, as BlueZ does when a program leaves the bus (also when it was killed).'''
    self.client_name = None
    manager = mockobject.objects['/org/bluez']
    manager.agent_paths = []
    manager.capabilities = {}
    manager.default_agent = None


@dbus.service.method(VELK_MOCK_IFACE, in_signature='ssbbu', out_signature='s')
def AddInstrument(self, address, name, classic, in_range, pairing_number):
    path = self.AddDevice('hci0', address, name)
    device = mockobject.objects[path]
    if classic:
        device.props[DEVICE_IFACE]['Class'] = dbus.UInt32(0x1F00, variant_level=1)
        device.props[DEVICE_IFACE]['UUIDs'] = dbus.Array([SERIAL_PORT_UUID], signature='s', variant_level=1)
    else:
        device.props[DEVICE_IFACE]['AddressType'] = dbus.String('random', variant_level=1)
        _add_uart_service(self, device)
        device.AddMethods(DEVICE_IFACE, [('Connect', '', '', _le_connect), ('Disconnect', '', '', _le_disconnect)])
    device.in_range = bool(in_range)
    device.pairing_number = int(pairing_number)
    device.sockets = []
    device.commands = []
    device.pending = b''
    device.held_pairing = None
    device.cancelled_pairings = 0
    device.AddMethods(DEVICE_IFACE, [
        ('CancelPairing', '', '', _cancel_pairing),
        ('ConnectProfile', 's', '', _connect_profile),
        ('DisconnectProfile', 's', '', _disconnect_profile),
    ])
    # Pair answers through callbacks, so that a held pairing leaves the mock free for other calls.
    pair = dbus.service.method(DEVICE_IFACE, in_signature='', out_signature='',
                               async_callbacks=('reply', 'error'))(_pair_or_hold)
    pair.__name__ = 'Pair'
    device.methods.setdefault(DEVICE_IFACE, {})['Pair'] = ('', '', '', pair)
    return path


@dbus.service.method(VELK_MOCK_IFACE, in_signature='ss', out_signature='')
def SetPairingAnswer(self, path, answer):
    '''How an instrument's pairing ends: '' asks the agent, 'timeout' is BlueZ giving up on the device, 'silent:S'
    answers nothing for S seconds (the mock answers nothing else meanwhile), 'hold:S' holds the pairing S seconds
    before the number is asked, as BlueZ does while the instrument has not answered, and then times out.'''
    mockobject.objects[path].pairing_answer = str(answer)


@dbus.service.method(VELK_MOCK_IFACE, in_signature='s', out_signature='bu')
def PairingHeld(self, path):
    '''Whether a pairing of the instrument is held now, and how many pairings were cancelled (CancelPairing).'''
    device = mockobject.objects[path]
    return device.held_pairing is not None, dbus.UInt32(device.cancelled_pairings)


@dbus.service.method(VELK_MOCK_IFACE, in_signature='s', out_signature='as')
def Commands(self, path):
    '''The commands an instrument received.'''
    return [c.decode('latin-1') for c in mockobject.objects[path].commands]


@dbus.service.method(VELK_MOCK_IFACE, in_signature='s', out_signature='ay')
def ConfirmedPairingNumber(self, path):
    '''What the program wrote to the pairing confirmation characteristic.'''
    return dbus.ByteArray(getattr(mockobject.objects[path], 'confirmed', b''))
